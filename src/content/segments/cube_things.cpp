// Things made of cubes: plain figures, and those that do something once they are fully cut.
#include "content/models/props.h"
#include "content/segments/figure.h"
#include "content/segments/things.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/cutting/obstacle_cube_counter.h"
#include "game/cutting/playing_group.h"
#include "game/obstacles/hostages.h"

namespace dorvane::content {
namespace {

// Runs when a level entry is read, not when the object is built, so a bad picture fails early and
// the blueprints below only capture the parsed figure.
Figure FigureNamed(const std::string& name) { return LoadFigure("figures/" + name + ".txt"); }

// Nine bars stand on a circle of radius 3.9. They start at 0.8, a little below the top of the cage
// floor at 0.9, so that no gap shows.
void CageBars(MeshBuilder& m) {
  m.Cylinder(0.28f, 10, Rgb(0x8492bd), 6).On({3.9f, 0.8f, 0}).Around(9, Axis::Y);
  m.Dome(4.5f, {Rgb(0x6f7fb0), Rgb(0xa9b6dc)}).Scaled({1, 0.55f, 1}).At({0, 10.6f, 0});
  m.Torus(0.9f, 0.28f, theme::Gold, 10).Turned({90, 0, 0}).At({0, 13.7f, 0});
}

// The tracks move the child called "Bars", while the empty name calls the cage itself, which has
// to hold the CageAnimationEventMono. FinishAnimation comes at 0.6 s, shortly before the bars have
// shrunk to nothing at 0.7 s.
Clip CageOpening() {
  return Clip()
      .Move("Bars", {{0, Vec3{0}}, {0.6f, {0, 22, 6}, Ease::InBack}})
      .Turn("Bars", {{0.2f, Vec3{0}}, {0.7f, {0, 0, -60}}})
      .Scale("Bars", {{0.45f, 1}, {0.7f, 0}})
      .Call(0, "", &CageAnimationEventMono::PlayOpening)
      .Call(0.3f, "", &CageAnimationEventMono::StartAnimation)
      .Call(0.6f, "", &CageAnimationEventMono::FinishAnimation);
}

}  // namespace

Blueprint ReadFigure(const Json& entry) {
  return [figure = FigureNamed(entry.At("name").AsString())](Object& thing) {
    AddFigure(thing, figure);
    thing.Add<PlayingGroup>();
  };
}

/// A figure with a dull star above it, which lights up when every cube is cut.
Blueprint ReadBeacon(const Json& entry) {
  return [figure = FigureNamed(entry.At("name").AsString())](Object& thing) {
    AddFigure(thing, figure);
    Object& star = AddModel(
        thing, "Beacon star", [](MeshBuilder& m) { m.Extrude(StarOutline(3.6f, 1.8f), 1.4f, White); },
        MakeMaterial({.tint = theme::Muted}));
    // Five units clear of the figure's top: ten rows are 22 high, so the star hangs at 27.
    star.SetLocalPosition({0, figure.Size().y + 5, 2})
        .Add<Animator>(Clip().Spin("", {0, 360, 0}, 4).Looping());
    auto& light = thing.Add<SetMaterialAfterCut>();
    light._objectMesh = star.Require<MeshRenderer>();
    light._objectmaterial = MakeMaterial({.tint = theme::Gold, .emission = White, .glossiness = 1});
    // The counter's target is the object that holds SetMaterialAfterCut, so the two must stay
    // together.
    thing.Add<ObstacleCubeCounter>().allCubesCutObject = thing;
  };
}

/// A padlock of cubes, chained to a cage farther on, where the hero will see it open.
Blueprint ReadCage(const Json&) {
  return [lock = FigureNamed("padlock")](Object& thing) {
    AddFigure(thing, lock);
    // The 19 links run from x 6 to 6 + 18 * 1.45 = 32.1 and from z 3 to 11.1, which ends them at
    // the cage's floor. Moving the cage means changing the step or the number of links.
    AddModel(thing, "Chain", [](MeshBuilder& m) {
      m.Torus(0.9f, 0.25f, Rgb(0x8492bd), 6, 4).At({6, 0.3f, 3}).Repeated(19, {1.45f, 0, 0.45f});
    });
    Object& cage = thing.AddChild("Cage", {36, 0, 13}).SetLocalScale(1.2f);
    AddModel(cage, "Cage floor", [](MeshBuilder& m) {
      m.Cylinder(4.6f, 2.4f, Rgb(0x6f7fb0)).On({0, -1.5f, 0});
      m.Cylinder(2.6f, 110, Wood, 8).On({0, -111, 0});
    });
    AddModel(cage, "Bars", CageBars);
    // The floor is 2.4 high from -1.5, so 0.9 is its upper face.
    cage.AddChild("Spot", {0, 0.9f, 0}).Add<HostageCreator>();
    cage.Add<CageAnimationEventMono>();
    cage.Add<Animator>(StateMachine().On("Open", CageOpening()));
    // This trigger has to match the name given to the state machine above. The counter on the
    // padlock targets the cage, since that is where the obstacle and its animator are.
    cage.Add<FullCutedObstacle>()._animTrigger = "Open";
    thing.Add<ObstacleCubeCounter>().allCubesCutObject = cage;
  };
}

}  // namespace dorvane::content
