/*
 * Builds the emblem of the title: an island carrying a heart of cubes and a slanting blade, with
 * loose chips and diamonds around them. Functions that model a mesh are passed to the local
 * AddModel, which caches the result and places it. The heart stays still, while the blade, chips
 * and diamonds get looping clips.
 */
#include "content/models/title_emblem.h"

#include "content/theme.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace dorvane::content {
namespace {

constexpr Color Grass = Rgb(0x7be06a), Earth = Rgb(0xd99a6c), DeepEarth = Rgb(0xa9765f);
constexpr Color Steel = Rgb(0xf2f7ff), DarkSteel = Rgb(0xb9cbee);
constexpr float CubeSize = 0.9f;

/// From the top down.
constexpr std::string_view Heart[]{
    " ##   ## ",  //
    "#### ####",  //
    "#########",  //
    "#########",  //
    " ####### ",  //
    "  #####  ",  //
    "   ###   ",  //
    "    #    ",
};

// The grass has its surface at y = 0. Each layer below is smaller and begins slightly inside the
// one above, by 0.05 to 0.1, so no gap shows between them.
void Island(MeshBuilder& model) {
  model.BevelBox({12, 1, 6}, 0.15f, Grass).At({0, -0.5f, 0});
  model.Box({11.4f, 1.4f, 5.4f}, {DeepEarth * 0.3f + Earth * 0.7f, Earth}).At({0, -1.6f, 0});
  model.Box({8, 1.2f, 4}, {DeepEarth, Earth}).At({-0.4f, -2.8f, 0});
  model.Box({3.6f, 1.1f, 2.4f}, DeepEarth).At({0.4f, -3.9f, 0});
}

void HeartOfCubes(MeshBuilder& model) {
  const auto rows = static_cast<float>(std::size(Heart));
  for (size_t row = 0; row < std::size(Heart); ++row) {
    // `rows` is a float, so this is not an integer division. The top row is pure pink, and the
    // last, at 7/8, stops short of full gold.
    const Color color = Lerp(theme::Pink, theme::Gold, row / rows);
    for (size_t column = 0; column < Heart[row].size(); ++column) {
      if (Heart[row][column] != '#') continue;
      // Counted in cubes and scaled afterwards. Column 4 of the nine lies on x = 0, and the tip in
      // row 7 gets a centre of 0.5, so its underside rests on y = 0. Starting at -0.5 centres the
      // two cubes in depth.
      const Vec3 place{column - 4.0f, rows - row - 0.5f, -0.5f};
      model.BevelBox(Vec3(CubeSize), 0.06f, color).At(place * CubeSize).Repeated(2, {0, 0, CubeSize});
    }
  }
}

/// It stands on its point, as it does in play.
void Blade(MeshBuilder& model) {
  model.Extrude({{0, 0}, {0.6f, 1.3f}, {0.6f, 9.6f}, {-0.6f, 9.6f}, {-0.6f, 1.3f}}, 0.24f,
                {DarkSteel, Steel});
  model.Box({0.2f, 7.6f, 0.3f}, DarkSteel).At({0, 5.6f, 0});
  // The guard spans about 9.53 to 10.08, which hides both the end of the blade at 9.6 and the foot
  // of the grip at 10.
  model.BevelBox({2.8f, 0.55f, 0.8f}, 0.12f, theme::Gold).At({0, 9.8f, 0});
  model.Cylinder(0.3f, 1.5f, theme::Neutral, 8).On({0, 10, 0});
  model.Sphere(0.48f, theme::Gold, 8).At({0, 11.7f, 0});
}

Object& AddModel(Object& parent, const std::string& name, Vec3 position, void (*build)(MeshBuilder&)) {
  Object& part = parent.AddChild(name, position);
  // The prefix keeps these meshes apart in the cache from others with plain names such as "Blade",
  // while the child keeps the short name.
  part.Add<MeshRenderer>(CachedMesh("emblem " + name, build));
  return part;
}

void Tumble(Object& piece, float seconds) {
  // Both motions have the same period, so they come round together when the clip loops.
  piece.Add<Animator>(Clip().Bob("", {0, 0.4f, 0}, seconds).Sway("", {14, 24, 10}, seconds).Looping());
}

}  // namespace

void BuildTitleEmblem(Object& emblem) {
  AddModel(emblem, "Island", {0, 0, 0}, Island);
  AddModel(emblem, "Heart", {1.4f, 0, 0.6f}, HeartOfCubes);
  AddModel(emblem, "Blade", {-4.9f, -0.3f, -1.3f}, Blade)
      .Rotate({0, 0, -40})
      .Add<Animator>(Clip().Sway("", {0, 0, 3}, 1.6f).Looping());

  const auto chip = [](MeshBuilder& model) { model.BevelBox(Vec3(CubeSize), 0.06f, theme::Pink); };
  const auto gem = [](MeshBuilder& model) { model.Gem(0.75f, 1.2f, theme::Diamond); };
  float seconds = 1.3f;
  for (const Vec3 place :
       {Vec3{-3.9f, 6.6f, -1}, {-2.3f, 8.3f, -1.5f}, {-5.2f, 4.6f, -1.5f}, {5.2f, 2, -2}}) {
    // The periods come out as 1.5, 1.7, 1.9 and 2.1 s, and the diamonds below get 1.85 and 1.6 s,
    // so no two pieces move in step. Turning by the position gives each chip its own angle without
    // a second table.
    Tumble(AddModel(emblem, "Chip", place, chip).Rotate(place * 9.0f), seconds += 0.2f);
  }
  for (const Vec3 place : {Vec3{6.6f, 7.8f, -1}, {-6.2f, 8.2f, 0}}) {
    Tumble(AddModel(emblem, "Diamond", place, gem), seconds -= 0.25f);
  }
}

}  // namespace dorvane::content
