/*
 * Each limb swings on a sine wave whose size and pace come from the mood of the puppet above it.
 * Every late frame it works out its goal angles and turns part of the way there.
 */
#include "game/hero/puppet.h"

namespace dorvane {
namespace {

/// In degrees: where a limb is held, and how far it swings from there.
struct Gesture {
  float beatsPerSecond;
  float armLift, armWave, armSwing;
  float legSpread, legSwing;
  float headNod, headTilt;
};

Gesture GestureOf(Mood mood) {
  switch (mood) {
    case Mood::Balance: return {1.6f, 80, 14, 0, 0, 0, -8, 4};
    case Mood::Flail: return {4.5f, 125, 30, 20, 10, 35, 6, 6};
    case Mood::Cheer: return {2.6f, 150, 18, 0, 6, 0, 10, 7};
    case Mood::Dance: return {2, 60, 0, 70, 4, 25, 4, 12};
    case Mood::Sad: return {0.6f, 2, 2, 0, 0, 0, -16, 6};
    case Mood::Idle: break;
  }
  return {0.5f, 7, 4, 3, 0, 0, 0, 2.5f};
}

}  // namespace

Vec3 Limb::Angles(Mood mood, float time) const {
  const Gesture gesture = GestureOf(mood);
  const float beat = std::sin(time * gesture.beatsPerSecond * 2 * Pi);
  // Mirrors left and right. In Flail at beat 1 the left arm is lifted to 155 degrees and the right
  // to -155.
  const float side = _kind == Kind::LeftArm || _kind == Kind::LeftLeg ? 1 : -1;
  if (_kind == Kind::Head) return {gesture.headNod, 0, gesture.headTilt * beat};
  if (_kind == Kind::LeftArm || _kind == Kind::RightArm) {
    return {gesture.armSwing * beat * side, 0, (gesture.armLift + gesture.armWave * beat) * side};
  }
  // The minus sign makes each leg swing against the arm on its own side.
  return {-gesture.legSwing * beat * side, 0, gesture.legSpread * side};
}

void Limb::OnLateFrame() {
  constexpr float Follow = 0.3f;
  const Vec3 goal = Angles(_puppet ? _puppet->mood : Mood::Idle, static_cast<float>(Use<Clock>().RealTime()));
  // Covering only 0.3 of the gap each frame blends one mood into the next instead of snapping.
  Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), Euler(goal), Follow));
}

}  // namespace dorvane
