// A gauntlet of boxing gloves. Each covers a lane of the road and has a reward of its own. The best is far,
// but not the farthest: a full hold overshoots.
#include "content/finishes/finish_props.h"
#include "game/finishes/boxing_glove.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"

namespace dorvane::content {
namespace {

/// As places in `Prizes`.
constexpr std::array<std::size_t, 6> Lanes{0, 1, 3, 4, 5, 2};
constexpr float Lane = 13, RingLength = Lane * Lanes.size();
/// From the middle of the road: the glove at rest, and the box that it springs from.
constexpr float GloveZ = 15, BoxZ = 24, GloveHeight = 5, Reach = 6.8f;

/// It punches towards -z.
void Glove(MeshBuilder& m) {
  m.Sphere(4.4f, theme::Stop).Smooth().Scaled({1, 0.92f, 1.15f}).At({0, 0, -1});
  m.Sphere(2, theme::Stop, 8).Smooth().Scaled({1, 1, 1.5f}).At({-3.8f, 1.2f, 0});
  m.Cylinder(3.3f, 2.6f, White).Turned({90, 0, 0}).At({0, 0, 4.4f});
}

/// One unit long, towards -z.
void Spring(MeshBuilder& m) {
  constexpr int Folds = 8;
  for (int i = 0; i < Folds; ++i) {
    const float side = i % 2 ? 1.8f : -1.8f;
    m.Rod({0, side, -3.0f * i}, {0, -side, -3.0f * (i + 1)}, 0.5f, Steel, 4)
        .Mirrored(Axis::Y)
        .Scaled({1, 1, 1.0f / (3 * Folds)});
  }
}

void LaneAndBox(MeshBuilder& m) {
  m.Box({Lane - 0.5f, 3.2f, RoadWidth + 1}, White).On({0, -3, 0});
  m.BevelBox({Lane - 1, 13, 7}, 0.8f, {White.Darker(0.15f), White}).On({0, -1, BoxZ + 3.5f});
  m.Box({Lane - 5, 2, BoxZ}, White.Darker(0.2f)).On({0, -3, BoxZ / 2 + 6});
}

void CornerPad(MeshBuilder& m) {
  m.Cylinder(1.4f, 17, theme::Stop, 8).On({1.5f, 0, RoadWidth / 2 - 1}).Mirrored(Axis::Z);
  m.Sphere(2, theme::Gold, 8).At({1.5f, 18, RoadWidth / 2 - 1}).Mirrored(Axis::Z);
  m.Rod({1.5f, 5, -7}, {1.5f, 5, 7}, 0.6f, White).Repeated(3, {0, 4.6f, 0});
}

/// The ring's ropes along its far side, towards -z, from its first post.
void Ropes(MeshBuilder& m) {
  m.Cylinder(0.9f, 17, White, 8).Repeated(static_cast<int>(Lanes.size()) + 1, {Lane, 0, 0});
  m.Rod({0, 5, 0}, {RingLength, 5, 0}, 0.5f, theme::Stop).Repeated(3, {0, 4.6f, 0});
}

Clip Thrust(float distance, float hold) {
  constexpr float WindUp = 0.12f, Out = 0.22f, Slack = BoxZ - GloveZ - 5;
  const auto keys = [&](auto pose) -> Keys<Vec3> {
    return {{0, pose(0.f)},
            {WindUp, pose(-2.f)},
            {Out, pose(distance), Ease::Out},
            {Out + hold, pose(distance)},
            {Out + hold + 0.3f, pose(0.f)}};
  };
  return Clip()
      .Move("Glove", keys([](float out) {
              return Vec3{0, 0, -out};
            }))
      .Stretch("Glove spring", keys([](float out) {
                 return Vec3{1, 1, Slack + out};
               }));
}

BoxingGlove& AddGlove(Object& lane, const RewardBlock& prize) {
  AddModel(lane, "Glove lane", LaneAndBox, Tinted(prize.color)).Require<MeshRenderer>().receivesShadows =
      true;
  AddSign(lane, std::to_string(prize.reward), 4.8f, {0, 15.5f, BoxZ});
  AddModel(lane, "Glove spring", Spring)
      .SetLocalPosition({0, GloveHeight, BoxZ})
      .SetLocalScale({1, 1, BoxZ - GloveZ - 5});
  Object& fist = lane.AddChild("Glove", {0, GloveHeight, GloveZ}).SetLayer(layer::Sensor);
  AddModel(fist, "Boxing glove", Glove);
  fist.Add<SphereCollider>(Reach, Vec3{0, -2, 0}).SetTrigger();

  const Clip punch =
      Thrust(GloveZ, 0.12f).Call(0.1f, "", [](Object& self) { cue::SoundAt(self, sounds::GloveSwish); });
  auto& glove = fist.Add<BoxingGlove>();
  glove._reward = prize.reward;
  glove._gloveAnimator = lane.Add<Animator>(
      StateMachine().OnThenBack(BoxingGlove::Hit, punch).OnThenBack(BoxingGlove::FakeHit, Thrust(4, 0.02f)),
      AnimationTime::PhysicsStep);
  glove.knockedOut.Bind(AddParticles(lane, "Stars", Sparks(theme::Gold), {0, GloveHeight, -3}),
                        &ParticleSystem::Play);
  glove.knockedOut.Bind(lane, cue::SoundAt, sounds::KnockOut);
  glove.knockedOut.Bind(lane, cue::DisarmFailZone);
  // An uppercut: on the ground he would slide to a halt within a step or two.
  glove.knockedOut.Bind(lane, [](Object&) {
    Control::Instance->Owner().Require<Body>().AddForce(axis::Up * 46.0f, ForceMode::VelocityChange);
  });
  glove.knockedOut.Bind(lane.AddChild("Focus", {-8, 0, 0}), cue::Watch);
  return glove;
}

}  // namespace

void BuildBoxingGloveFinish(Object& finish) {
  BeginFinish(finish, RunUp + RingLength + 4, RunUp + RingLength + 4);
  cue::SetView({{27, 8, 0}, 145, 42, 26});
  AddApproach(finish).Add<HeroZone>().entered.Bind(*CamMove::Instance, &CamMove::SetDrumCameraPosition);
  PrizeTag& tag = AddPrizeTag(finish);
  float x = RunUp - Lane / 2;
  for (const std::size_t rung : Lanes) {
    const RewardBlock& prize = Prizes[rung];
    AddGlove(finish.AddChild("Lane", {x += Lane, 0, 0}), prize)
        .knockedOut.Bind(tag, &PrizeTag::Show, prize.reward);
  }
  AddModel(finish, "Ring corner", CornerPad).SetLocalPosition({RunUp + RingLength, 0, 0});
  // A punch throws him into the ropes, and he drops onto the road, where the prize and the win are seen.
  // They are higher than the uppercut lifts him.
  constexpr float RopesZ = -RoadWidth / 2 + 0.6f, RopesHeight = 60;
  Object& ropes = AddModel(finish, "Ropes", Ropes).SetLocalPosition({RunUp, 0, RopesZ});
  ropes.Add<BoxCollider>(Vec3{RingLength, RopesHeight, 1}, Vec3{RingLength / 2, RopesHeight / 2, -0.5f});
}

}  // namespace dorvane::content
