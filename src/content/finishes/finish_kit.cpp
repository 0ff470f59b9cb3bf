/*
 * Lays the common start of a finish and builds reward blocks that can change size in play. A block
 * is a unit cube stretched to its size, so whatever hangs on it would be stretched too: Unscaled
 * undoes this for the sign and the confetti after each frame, and LandingPad resizes the trigger
 * at each physics step. The trigger's SimpleFinish holds the reward, and its event sets off the
 * effects.
 */
#include "content/finishes/finish_kit.h"

#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/level_library.h"
#include "content/theme.h"
#include "game/hero/control.h"

namespace dorvane::content {
namespace {

/// Undoes the scale of what it stands on.
class Unscaled : public Component {
  // On a block 11 long the local scale becomes 1/11 along x, which makes 1 in the world. No side
  // of the parent may be scaled to zero.
  void OnLateFrame() override { Owner().SetLocalScale(1.0f / Owner().Parent()->WorldScale()); }
};

/// Keeps a block's trigger a thin layer on its top, drawn in so that the hero's middle decides which block
/// wins.
class LandingPad : public Component {
  void OnPhysicsStep() override {
    constexpr float Thickness = 3;
    const Vec3 block = Owner().Parent()->WorldScale();
    // The hero touches the pad once his middle is within 0.1 of the block's edge, so the reaches
    // of two neighbours overlap by 0.2 and no landing falls between them. The lower bound keeps a
    // pad on a block narrower than the hero.
    const float width = std::max(block.x - Control::HalfWidth * 2 + 0.2f, 0.2f);
    Owner().SetLocalScale(Vec3{width, Thickness, block.z} / block);
  }
};

void FinishLine(MeshBuilder& m) {
  constexpr float Square = 2;
  for (int row = 0; row < 2; ++row) {
    for (int across = 0; across < 8; ++across) {
      // The two rows lie at -1 and -3, so the chequers end exactly at the line.
      const Vec3 place{-Square * (row + 0.5f), 0, Square * (across - 3.5f)};
      m.Box({Square, 0.15f, Square}, (row + across) % 2 ? White : theme::Ink).On(place);
    }
  }
  constexpr float Back = RoadWidth / 2 - 0.6f;
  m.Cylinder(0.45f, 22, White, 8).On({-2, 0, Back});
  m.Sphere(1, theme::Gold, 8).At({-2, 22.5f, Back});
  for (int cell = 0; cell < 12; ++cell) {
    const int column = cell % 4, row = cell / 4;
    m.Box({Square, Square, 0.3f}, (column + row) % 2 ? White : theme::Ink)
        .At({-0.6f + Square * column, 20.4f - Square * row, Back});
  }
}

}  // namespace

MapSegment& BeginFinish(Object& finish, float length, float road) {
  MapSegment& segment = AddSegment(finish, {length, 0, 0});
  segment.MeshEndPos = finish.AddChild("MeshEndPos", {road, 0, 0});
  AddModel(finish, "Finish line", FinishLine).SetLocalPosition({RunUp, 0, 0});
  return segment;
}

SimpleFinish& AddRewardBlock(Object& finish, const RewardBlock& reward, Vec3 foot, Vec2 size) {
  Object& block = finish.AddChild("RewardBlock", foot).SetLocalScale({size, RoadWidth}).SetTag(tag::Ground);
  block.Add<BoxCollider>(Vec3{1}, Vec3{0.5f, 0.5f, 0});
  const auto model = [](MeshBuilder& m) {
    // The missing 0.03 shows as a gap between neighbours, 0.33 on a block 11 long.
    m.Box({0.97f, 1, 1}, {White.Darker(0.2f), White}).On({0.5f, 0, 0});
  };
  Object& look = AddModel(block, "Reward block", model, MakeMaterial({.tint = reward.color}));
  look.Require<MeshRenderer>().receivesShadows = true;

  Object& front = block.AddChild("Front", {0.5f, 1, -0.5f});
  front.Add<Unscaled>();
  Object& top = block.AddChild("Top", {0.5f, 1, 0});
  top.Add<Unscaled>();

  // Tiny until LandingPad's first step sizes it; at full scale the sensor would be as large as the
  // block.
  Object& pad = block.AddChild("Pad", {0.5f, 1, 0}).SetLocalScale(0.01f);
  AddSensor(pad, Vec3{1});
  pad.Add<LandingPad>();
  auto& landing = pad.Add<SimpleFinish>();
  landing._reward = reward.reward;
  landing._multiplication = reward.multiplies;
  landing._rewardText = AddSign(front, "", 4.6f, {0, -4.4f, -0.2f});
  landing._rewardText->facesCamera = false;
  landing._finishBlock = {look};
  landing._finishEventTimer = landing._rewardTimer = 0;
  landing._finishEvent.Bind(AddParticles(top, "Confetti", Confetti()), &ParticleSystem::Play);
  // Blocks with the same parent share one KillDeadZone, since only the first adds it.
  landing._finishEvent.Bind(finish.GetOrAdd<KillDeadZone>(), &KillDeadZone::KillDeadthZone);
  return landing;
}

}  // namespace dorvane::content
