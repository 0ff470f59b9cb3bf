/*
 * Provides the shared steps from which each world makes its scenery and its hostage. A backdrop
 * first calls BeginBackdrop, then scatters bands of models, whose extent is read from the finished
 * map, so the level must be laid out beforehand. HostageOf returns a blueprint whose animator is
 * driven by one integer parameter.
 */
#include "content/worlds/backdrop.h"

#include <numeric>

#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/layers.h"
#include "game/levels/map_builder.h"
#include "game/obstacles/hostages.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {

void BeginBackdrop(Object& backdrop, Color road, Color cliff) {
  backdrop.SetTag(tag::Background);
  // These materials are shared, so a backdrop sets both tints or would keep the previous world's.
  Use<LevelMaterials>().road->tint = road;
  Use<LevelMaterials>().cliff->tint = cliff;
}

void ScatterModel(Object& backdrop, const std::string& key, const Scatter& scatter, const Modelling& model,
                  const MaterialPtr& material) {
  // The camera looks along the level, so what is far to the side is seen far ahead.
  constexpr float Lookahead = 1.8f, Margin = 150;
  const MapBuilder& map = ToolsFinder::Find().GetMapBuilder();
  const float end = map.FinishBlock->EndPos->Position().x;
  const MeshPtr mesh = CachedMesh(key, model);
  // The key is folded into the level number, so two bands in one level differ: level 2 with key
  // "A" gives 2 * 31 + 65 = 127.
  Random random(std::accumulate(key.begin(), key.end(), static_cast<std::uint64_t>(map.CurrentLevel()),
                                [](auto sum, char c) { return sum * 31 + c; }));
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };

  // A deeper band runs further on: with the end at 500 and depths up to 330, it stops at 500 + 150
  // + 594 = 1244. The spacing must be above zero for the loop to end.
  for (float x = -Margin / 2; x < end + Margin + std::max(scatter.z.y, 0.0f) * Lookahead;
       x += scatter.spacing) {
    // Each copy stays within its own slot along x. The draws come in the order x, y, z, scale,
    // turn; changing that order rearranges the scenery of existing levels.
    Object& copy =
        backdrop.AddChild(key, {x + within({0, scatter.spacing}), within(scatter.y), within(scatter.z)});
    copy.SetLocalScale(within(scatter.scale)).Rotate({0, within({-scatter.turn, scatter.turn}), 0});
    copy.Add<MeshRenderer>(mesh, material).castsShadows = false;
  }
}

void AddClouds(Object& backdrop, float spacing) {
  const auto cloud = [](MeshBuilder& m) {
    m.Box({30, 5, 12}, White);
    m.Box({16, 5, 10}, White).At({-2, 4.5f, 0});
    m.Box({12, 4, 9}, White).At({13, -2.5f, -3});
  };
  ScatterModel(backdrop, "Cloud", {.spacing = spacing, .y{28, 95}, .z{130, 330}, .scale{0.7f, 1.3f}}, cloud,
               Use<LevelMaterials>().cloud);
}

Blueprint HostageOf(const std::string& name, const Outfit& outfit, const Modelling& head) {
  // Captured by value, since the blueprint runs after the arguments are gone.
  return [=](Object& hostage) {
    // His spot turns him half round, so he is modelled facing away.
    Object& model = hostage.AddChild("Model").SetLocalRotation(Euler(0, 190, 0)).SetLocalScale(0.8f);
    model.Add<Puppet>().mood = Mood::Sad;
    AddBody(model, name, outfit);
    AddHeadPiece(model, name, head);
    AddParticles(hostage, "Joy", Sparks(theme::Pink), {0, 7, 0});

    const auto act = [](Mood mood) { return [mood](Object& self) { self.Require<Puppet>().mood = mood; }; };
    // At -1 the first state holds, as leaving it needs a value above -1. Setting 0 leads to Cheer;
    // setting 1 passes through Cheer and reaches Dance on a later advance.
    const char* release = HostageMono::HostageRelease;
    hostage
        .Add<Animator>(
            StateMachine()
                .State("Cheer",
                       Clip().Bob("Model", {0, 2.2f, 0}, 0.45f).Call(0, "Model", act(Mood::Cheer)).Looping())
                .State("Dance",
                       Clip().Sway("Model", {0, 30, 0}, 0.5f).Call(0, "Model", act(Mood::Dance)).Looping())
                .Go(StateMachine::First, "Cheer", {.parameter = release, .above = -1})
                .Go("Cheer", "Dance", {.parameter = release, .equals = 1, .fade = 0.1f})
                .Go("Dance", "Cheer", {.parameter = release, .equals = 0, .fade = 0.1f}))
        .SetInteger(release, -1);
    hostage.Add<HostageMono>();
  };
}

}  // namespace dorvane::content
