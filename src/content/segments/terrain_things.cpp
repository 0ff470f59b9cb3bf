// Things to land on, and things not to.
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/cues.h"
#include "content/segments/things.h"
#include "content/sounds/obstacle_sounds.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/obstacles/power_obstacle.h"

namespace dorvane::content {
namespace {

// From the pivot to the middle of the head. The pivot hangs at HammerArm + 5 = 27, so the middle
// of the head passes 5 above the road, and its drum of radius 4 clears the road by 1.
constexpr float HammerArm = 22;
const Vec3 HammerHead{8, 8, 9};

// The bands start 2.2 below the top and go down in steps of 4 while they stay above 0.5: a block 8
// high gets them at 5.8 and 1.8, and one only 2.5 high gets none.
void DangerBlock(MeshBuilder& m, float height) {
  constexpr float Width = 6, Depth = 11;
  m.BevelBox({Width, height, Depth}, 0.5f, {DangerSteel, DangerSteel.Lighter(0.15f)}).On({0, 0, 0});
  for (float y = height - 2.2f; y > 0.5f; y -= 4)
    m.Box({Width + 0.2f, 1.2f, Depth + 0.2f}, DangerRed).On({0, y, 0});
  // The spikes stand on top of `height`, where the collider in ReadDanger ends, so they are only
  // for show.
  m.Cone(1.5f, 2.4f, DangerRed, 4).On({1.4f, height, -3.6f}).Repeated(2, {0, 0, 7.2f}).Mirrored(Axis::X);
}

void HammerFrame(MeshBuilder& m) {
  constexpr float Top = HammerArm + 5, Back = RoadWidth / 2 + 1;
  // The head passes between the posts: they stand at x = 7 and -7, and the drum's bands reach 4.3
  // to either side.
  m.BevelBox({2.4f, Top + 8, 2.4f}, 0.4f, DangerSteel.Lighter(0.25f)).On({7, -6, Back}).Mirrored(Axis::X);
  m.BevelBox({2, 2, Back + 2}, 0.4f, DangerSteel.Lighter(0.25f)).At({7, Top, Back / 2}).Mirrored(Axis::X);
  m.Rod({-7, Top, 0}, {7, Top, 0}, 0.8f, DangerSteel, 8);
  m.Box({HammerHead.x + 3, 0.2f, RoadWidth}, DangerSteel.Lighter(0.2f)).On({0, 0, 0});
  m.Box({HammerHead.x + 3, 0.3f, 1.6f}, DangerRed).On({0, 0, -6.4f}).Repeated(5, {0, 0, 3.2f});
}

// Modelled hanging from its origin, so that turning the object swings it about the rod of the
// frame.
void Hammer(MeshBuilder& m) {
  m.Rod(Vec3{0}, {0, -HammerArm, 0}, 0.7f, DangerSteel, 8);
  m.Cylinder(4, HammerHead.z, DangerSteel, 10).Turned({90, 0, 0}).At({0, -HammerArm, 0});
  m.Cylinder(4.3f, 1.8f, DangerRed, 10)
      .Turned({90, 0, 0})
      .At({0, -HammerArm, HammerHead.z / 2})
      .Mirrored(Axis::Z);
}

}  // namespace

Blueprint ReadIsland(const Json& entry) {
  return [length = entry.At("length").AsFloat()](Object& thing) { BuildIsland(thing, length); };
}

/// It breaks a blade that falls on it, and flings the rest onwards.
Blueprint ReadDanger(const Json& entry) {
  return [height = NumberOr(entry, "height", 8)](Object& thing) {
    AddModel(thing, fmt::format("Danger block {}", height), [&](MeshBuilder& m) { DangerBlock(m, height); });
    thing.SetTag(tag::Danger).Add<BoxCollider>(Vec3{6, height, 11}, Vec3{0, height / 2, 0});
  };
}

/// It swings across the road, and knocks off a hero who lands under it.
Blueprint ReadHammer(const Json& entry) {
  return [period = NumberOr(entry, "period", 2.4f)](Object& thing) {
    AddModel(thing, "Hammer frame", HammerFrame);
    Object& hammer = AddModel(thing, "Hammer", Hammer).SetLocalPosition({0, HammerArm + 5, 0});
    Object& head = hammer.AddChild("Head", {0, -HammerArm, 0}).SetTag(tag::PowerObstacle);
    // It reaches down to the road, where the hero's collider is.
    AddSensor(head, HammerHead + Vec3{0, 2, 0}, {0, -1, 0});
    head.Add<PowerObstacleMono>();
    const cue::Cue swish = cue::Sound(sounds::HammerSwish);
    // The clips find the hammer by its object's name. The swishes are half a period apart, at
    // about 0.43 and 1.63 seconds of 2.4. Physics time keeps the head's sensor, which swings with
    // the hammer, in step with the collisions.
    thing.Add<Animator>(StateMachine(Clip()
                                         .Sway("Hammer", {62, 0, 0}, period)
                                         .Call(period * 0.18f, "", swish)
                                         .Call(period * 0.68f, "", swish)
                                         .Looping())
                            .State("Stopped", Clip().Rotation("Hammer", {{0, {-50, 0, 0}}}))
                            .Go(StateMachine::First, "Stopped",
                                {.parameter = PowerObstacleMono::ParameterName, .fade = 0.8f}),
                        AnimationTime::PhysicsStep);
  };
}

}  // namespace dorvane::content
