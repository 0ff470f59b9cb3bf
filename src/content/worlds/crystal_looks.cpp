/*
 * Makes the looks of the crystal levels from one recipe and five colours each. Spires returns a
 * property whose backdrop function tints the level and scatters two bands, tall spires low down
 * and small shards above.
 */
#include "content/worlds/backdrop.h"
#include "content/worlds/worlds.h"

namespace dorvane::content {
namespace {

/// Spires of crystal that rise out of the mist, with shards adrift above them.
CrystalLevelProperty Spires(const std::string& name, Color sky, Color mist, Color stone, Color road,
                            Color crystal) {
  // Copies the name and colours, because it runs after Spires has returned.
  const auto backdrop = [=](Object& root) {
    const auto spire = [&](MeshBuilder& m) {
      const auto prism = [&](float radius, float height) -> MeshBuilder::Part& {
        // The outline widens upwards, then closes to a tip two radii above the given height:
        // radius 11 at height 0 ends at 22.
        return m.Lathe({{radius * 0.7f, -150}, {radius, height}, {0, height + radius * 2}}, {mist, stone}, 6);
      };
      prism(11, 0);
      prism(7, -22).Turned({0, 0, -12}).At({18, 0, -6});
      prism(5, -34).Turned({0, 0, 14}).At({-18, 0, -4});
    };
    const auto shard = [&](MeshBuilder& m) {
      m.Lathe({{0, -7}, {3, 0}, {0, 7}}, {stone, White}, 4).Turned({0, 0, 15});
    };
    BeginBackdrop(root, road, stone.Darker(0.12f));
    // The look's name is part of the key, which keeps the meshes and arrangements of the looks
    // apart.
    ScatterModel(root, name + " spire",
                 {.spacing = 44, .y{-45, -8}, .z{80, 260}, .scale{0.8f, 1.5f}, .turn = 40}, spire);
    ScatterModel(root, name + " shard",
                 {.spacing = 30, .y{25, 90}, .z{120, 300}, .scale{0.5f, 1.1f}, .turn = 90}, shard);
  };
  return {backdrop, Lerp(mist, stone, 0.3f), sky, crystal, mist};
}

}  // namespace

std::vector<CrystalLevelProperty> CrystalLooks() {
  return {Spires("Rose", Rgb(0xf0619e), Rgb(0xffe3ec), Rgb(0xffa9cf), Rgb(0xfff0d6), Rgb(0x35e3e0)),
          Spires("Amethyst", Rgb(0x6a4be0), Rgb(0xead9ff), Rgb(0xb99bff), Rgb(0xf3e6ff), Rgb(0x27c9ff)),
          Spires("Aurora", Rgb(0x1f8f9c), Rgb(0xd4fbef), Rgb(0x7fe6cf), Rgb(0xe6fff7), Rgb(0xc77dff))};
}

}  // namespace dorvane::content
