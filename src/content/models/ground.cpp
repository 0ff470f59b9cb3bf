/*
 * Builds the ground as a collider, a white road and a layered cliff, and paints the patterns for
 * the road. BuildUnitGround makes a piece one unit long from x = 0, and its callers stretch it
 * along x by scale. Road and cliff take their materials from LevelMaterials, so a tint given to
 * one of those reaches every piece that uses it.
 */
#include "content/models/ground.h"

#include "content/models/props.h"
#include "content/theme.h"
#include "game/layers.h"
#include "game/levels/color_changer.h"
#include "game/levels/map_builder.h"

namespace dorvane::content {
namespace {

constexpr float TurfDepth = 2.6f;

/// One unit long, with its surface at `top`.
void BuildUnitGround(Object& ground, float top) {
  // The box is centred half its height below `top`, so its upper face is level with the road. With
  // `top` at 0 it runs from -150 to 0.
  ground.SetTag(tag::Ground)
      .Add<BoxCollider>(Vec3{1, CliffHeight, RoadWidth}, Vec3{0.5f, top - CliffHeight / 2, 0});

  const auto turf = [](MeshBuilder& m) {
    m.Box({1, TurfDepth, RoadWidth}, Rgb(0xd6dfe8)).On({0.5f, -TurfDepth, 0}).Topped(White);
  };
  // The road has to be added before the cliff, since BuildGroundCube and BuildIsland pick it out
  // as Child(0).
  Object& road = AddModel(ground, "Road", turf, Use<LevelMaterials>().road).SetTag(tag::Ground);
  auto& renderer = road.SetLocalPosition({0, top, 0}).Require<MeshRenderer>();
  renderer.receivesShadows = true;
  renderer.castsShadows = false;
  AddCliff(ground, 1).SetLocalPosition({0, top - TurfDepth, 0});
}

}  // namespace

LevelMaterials::LevelMaterials()
    : road(MakeMaterial()),
      cliff(MakeMaterial()),
      cloud(MakeMaterial({.tint = Rgb(0x9aa4b4), .fogged = false})),
      diamond(
          MakeMaterial({.tint = theme::Diamond, .emission = Rgb(0x1c2c38), .rim = White, .glossiness = 1})) {}

Object& AddCliff(Object& parent, float length) {
  const auto strata = [](MeshBuilder& m) {
    // Narrower than the road by 0.6 on each side, so the turf overhangs the rock.
    constexpr float Width = RoadWidth - 1.2f;
    float top = 0;
    // Depth and shade of each layer, from the top down. They add up to 147.7, and with the turf's
    // 2.6 above them reach 150.3, just past the bottom of the collider.
    for (const auto& [depth, shade] : {std::pair(1.2f, 0.26f),
                                       {5.0f, 0.10f},
                                       {2.0f, 0.17f},
                                       {9.0f, 0.05f},
                                       {2.5f, 0.11f},
                                       {CliffHeight - 22, 0.0f}}) {
      // Lowered first, because the box is set with its base at this height.
      top -= depth;
      m.Box({1, depth, Width}, White.Darker(shade)).On({0.5f, top, 0});
    }
  };
  Object& cliff =
      AddModel(parent, "Cliff", strata, Use<LevelMaterials>().cliff).SetLocalScale({length, 1, 1});
  cliff.Require<MeshRenderer>().castsShadows = false;
  return cliff;
}

void BuildGroundCube(Object& ground) {
  // The builder raises a strip a little; this puts its surface back at the height that the segments are made
  // for.
  BuildUnitGround(ground.SetLocalScale({0.1f, 1, 1}), -MapBuilder::GroundDeltaYPos);
  ground.Child(0).Add<MaterialImageScaler>().SetEnabled(false);
}

void BuildIsland(Object& island, float length) {
  Object& ground = island.AddChild("Ground").SetLocalScale({length, 1, 1});
  BuildUnitGround(ground, 0);
  // Child(0) is the road only until it is moved; after that the cliff is first under `ground`.
  ground.Child(0).SetParent(island).Add<MaterialImageScaler>();
}

std::vector<TexturePtr> RoadTextures() {
  // Twenty units of road each; a higher digit is a darker band.
  std::vector<TexturePtr> textures;
  for (const std::string_view bands : {"00330033", "0003", "03", "0000030300", "01232101"}) {
    textures.push_back(PaintTexture(160, 1, [bands](Vec2 uv) {
      // Needs uv.x below 1, or the index would pass the end. In "0003", 0.8 falls in band 3, whose
      // digit darkens by 0.084. The lengths 2, 4, 8 and 10 all divide 160, so bands have whole
      // pixels.
      const char band = bands[static_cast<std::size_t>(uv.x * static_cast<float>(bands.size()))];
      return White.Darker(static_cast<float>(band - '0') * 0.028f);
    }));
  }
  return textures;
}

}  // namespace dorvane::content
