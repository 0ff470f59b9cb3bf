// Rafts that drift to and fro on a canal, and a treasure in the lagoon at its end.
#include "game/finishes/moving_platforms_finish.h"

#include "content/finishes/finish_props.h"

namespace dorvane::content {
namespace {

// Builds a canal crossed on three drifting rafts, with a lagoon and its treasure chest beyond. The
// lagoon is made first, because the prize tag, the dead zone and the rafts are all tied to its
// MovingPlatform component. A first landing on a raft hides that raft's sign and sets off confetti
// and a sound. Touching the canal water raises the dead zone's event, which frees the hero and
// then calls FallIn on the lagoon's rules. Distances run along x from the start of the canal, and
// y 0 is the level of the raft tops.
constexpr float FirstRaft = 30, RaftSpacing = 42, CanalLength = 142, LagoonLength = 90;
// A raft 14 long that swings 9 to either side sweeps 32. The first covers 14 to 46 and the second
// 56 to 88, so 10 stays open between them whatever their phases. A larger Drift or RaftSize.x eats
// into that gap.
constexpr float Drift = 9, DriftPeriod = 5.6f;
constexpr Vec3 RaftSize{14, 6, RoadWidth - 1};
constexpr float WaterLevel = -4, BedLevel = -9, CanalWidth = 26;
constexpr Color Water = Rgb(0x45c4ff), Sand = Rgb(0xffe2a0);
constexpr std::array<RewardBlock, 3> Rafts{{{225, theme::Special}, {250, theme::Pink}, {300, theme::Gold}}};

void Canal(MeshBuilder& m) {
  // Boxes are placed by their underside. Water 5 deep on the bed at -9 ends at WaterLevel, -4,
  // while the lagoon's starts at -8 and is 7 high, so its surface is at -1. The gold sills reach
  // from the bed up to 0 at both ends of the lagoon.
  constexpr float Length = CanalLength + LagoonLength;
  m.Box({CanalLength, WaterLevel - BedLevel, CanalWidth}, {Rgb(0x2a8cf0), Water})
      .On({CanalLength / 2, BedLevel, 0});
  m.BevelBox({Length + 2, 3, CanalWidth + 3}, 0.6f, Sand).On({Length / 2, BedLevel - 3, 0});
  m.Box({LagoonLength, 7, CanalWidth}, {Rgb(0x2fb6e8), Rgb(0x6fe8ee)})
      .On({CanalLength + LagoonLength / 2, BedLevel + 1, 0});
  m.BevelBox({3, -BedLevel, CanalWidth + 1}, 0.6f, theme::Gold)
      .On({CanalLength, BedLevel, 0})
      .Repeated(2, {LagoonLength, 0, 0});
}

void Ripples(MeshBuilder& m) {
  for (const Vec3 first :
       {Vec3{6, WaterLevel, -10}, {14, WaterLevel, -3}, {10, WaterLevel, 5}, {3, WaterLevel, 10.5f}}) {
    // Eight copies 17 apart. The row that starts at 14 has its last ripple at 133, so even after
    // the bobbing added by the caller it stays within the canal's 142.
    m.Box({5, 0.2f, 0.8f}, Water.Lighter(0.7f)).At(first).Repeated(8, {17, 0, 0});
  }
}

void Islet(MeshBuilder& m) {
  m.Cylinder(12, 3, Sand, 10).Tapered(0.85f).On({0, -2, 0});
  m.Rod({8, 0, 3}, {11, 22, 3}, 1, Wood);
  // The leaf is pushed out and drooped before Around copies it about the origin; only then does
  // the last move lift the crown to the top of the trunk. Moving it first would scatter the leaves
  // around the islet.
  m.BevelBox({11, 1, 3.6f}, 0.4f, theme::Go)
      .At({5, 0, 0})
      .Turned({0, 0, -20})
      .Around(6, Axis::Y)
      .At({11, 23, 3});
}

MovingPlatformParts& AddRaft(Object& slot, const RewardBlock& prize, float phase) {
  // The caller puts the slot at minus SettledHeight, so the two cancel out and a raft at its
  // settled height has its top level with the canal's origin.
  Object& raft = slot.AddChild("Raft", {0, MovingPlatformParts::SettledHeight, 0});
  AddSensor(raft, {RaftSize.x, 3, RaftSize.z}, {0, 1.5f, 0});
  // The last key repeats the first, so the loop closes without a jump.
  const Clip drift =
      Clip()
          .Move("", {{0, {-Drift, 0, 0}}, {DriftPeriod / 2, {Drift, 0, 0}}, {DriftPeriod, {-Drift, 0, 0}}})
          .Looping();
  // The clip moves a collider, so it advances with the physics step. The phase is a share of the
  // period: 0.35 starts the second raft 1.96 seconds into its drift.
  raft.Add<Animator>(drift, AnimationTime::PhysicsStep).startTime = phase * DriftPeriod;

  // Modelled as a unit block with its top at y 0 and then scaled to RaftSize. The collider below
  // is likewise a unit cube centred at -0.5, so both follow RaftSize and hang beneath the raft's
  // origin.
  const auto planks = [](MeshBuilder& m) {
    m.Box({0.235f, 0.3f, 1}, White).At({-0.375f, -0.15f, 0}).Repeated(4, {0.25f, 0, 0});
    m.Box({0.98f, 0.9f, 0.96f}, White.Darker(0.18f)).On({0, -1, 0});
  };
  Object& block =
      AddModel(raft, "Raft block", planks, Tinted(prize.color)).SetLocalScale(RaftSize).SetTag(tag::Ground);
  block.Require<MeshRenderer>().receivesShadows = true;
  block.Add<BoxCollider>(Vec3{1}, Vec3{0, -0.5f, 0});
  Object& sign = AddSign(raft, std::to_string(prize.reward), 6, {0, 6, 0}).Owner();

  auto& rules = raft.Add<MovingPlatformParts>();
  rules._reward = prize.reward;
  rules._blockObj = block;
  rules._finishScale = {30, RaftSize.y, RoadWidth};
  rules.firstLanding.Bind(sign, &Object::SetActive, false);
  rules.firstLanding.Bind(AddParticles(raft, "Confetti", Confetti()), &ParticleSystem::Play);
  rules.firstLanding.Bind(raft, cue::SoundAt, sounds::PrizePassed);
  return rules;
}

MovingPlatform& AddLagoon(Object& canal) {
  Object& lagoon = canal.AddChild("Lagoon", {CanalLength, 0, 0});
  const Vec3 middle{LagoonLength / 2, 0, 0};
  // The floor is 8 thick and centred at -6, so its top is at -2, one below the drawn surface, and
  // the islet's base rests on it.
  lagoon.AddChild("Shallows", middle + axis::Down * 6.0f)
      .SetTag(tag::Ground)
      .Add<BoxCollider>(Vec3{LagoonLength, 8, CanalWidth});
  Object& islet = AddModel(lagoon, "Treasure islet", Islet).SetLocalPosition({36, 0, 15});
  Object& chest = islet.AddChild("Chest", {-2, 1, -2}).SetLocalScale(1.4f).SetLocalRotation(Euler(0, 25, 0));

  // The camera turns to this, from where it sees both the chest and the hero.
  auto& diamonds = lagoon.AddChild("Diamonds", {4, 0, 0}).Add<FinishDiamonds>();
  diamonds._diamondObjectCount = 24;
  diamonds._diamondPref = BuildLooseDiamond;
  diamonds._initPoint = chest;
  diamonds._openParticle = AddParticles(islet, "Confetti", Confetti());

  Object& zone = lagoon.AddChild("FinalZone", middle);
  AddSensor(zone, {LagoonLength, 3, CanalWidth}, {0, -1, 0});
  auto& rules = zone.Add<MovingPlatform>();
  rules._chestAnimator = BuildChest(chest);
  rules._diamonds = diamonds;
  ParticleStyle splash = DustPuff();
  splash.burst = 40;
  splash.speed = {22, 48};
  splash.spread = 40;
  splash.lifetime = {0.6f, 1.1f};
  splash.colors = {White, Water.Lighter(0.4f)};
  rules._waterParticle = AddParticles(lagoon, "Splash", splash);
  rules.splashed.Bind(zone, cue::SoundAt, sounds::Splash);
  rules.splashed.Bind(zone, cue::Cheer);
  return rules;
}

}  // namespace

void BuildMovingPlatformsFinish(Object& finish) {
  BeginFinish(finish, RunUp + CanalLength + LagoonLength);
  cue::SetView({{22, 8, 0}, 140, 43, 22});
  Object& canal = finish.AddChild("Canal", {RunUp, 0, 0});
  AddModel(canal, "Canal water", Canal).Require<MeshRenderer>().castsShadows = false;
  AddModel(canal, "Ripples", Ripples).Add<Animator>(Clip().Bob("", {3, 0, 0}, 3).Looping());
  AddCliff(canal, CanalLength + LagoonLength).SetLocalPosition({0, BedLevel - 3, 0});

  MovingPlatform& finalZone = AddLagoon(canal);
  PrizeTag& tag = AddPrizeTag(finish);
  finalZone._currentRewardText = tag.text;
  Object& approach = AddApproach(finish);
  approach.Add<HeroZone>().entered.Bind(tag, &PrizeTag::Show, finalZone.CurrentReward());
  AddApproach(finish).Add<MovingPlatformsFinishTrigger>();

  // The bed stops him, but is no floor to swing from.
  const Vec3 middle{CanalLength / 2, BedLevel, 0};
  // The box is 4 thick and hangs from BedLevel, so its top is exactly the bed.
  canal.AddChild("Bed", middle)
      .SetLayer(layer::Sensor)
      .Add<BoxCollider>(Vec3{CanalLength, 4, CanalWidth}, axis::Down * 2.0f);
  Object& water = canal.AddChild("DeadZone", middle);
  // Centred on the bed and twice the water's depth, 10 high, the sensor reaches from -14 up to -4.
  // Its upper edge is therefore the water surface.
  AddSensor(water, {CanalLength, (WaterLevel - BedLevel) * 2, CanalWidth});
  auto& deadZone = water.Add<MovingPlatformDeadZone>();
  deadZone.fell.Bind(water, cue::FreeHero);
  deadZone.fell.Bind(finalZone, &MovingPlatform::FallIn);

  float place = 0;
  for (const RewardBlock& prize : Rafts) {
    // The slot must read `place` before the call to AddRaft steps it on. Places 0, 1 and 2 give
    // slots at 30, 72 and 114 with phases 0, 0.35 and 0.7.
    Object& slot =
        canal.AddChild("Slot", {FirstRaft + RaftSpacing * place, -MovingPlatformParts::SettledHeight, 0});
    MovingPlatformParts& raft = AddRaft(slot, prize, 0.35f * place++);
    raft._movingPlatformFiniah = finalZone;
    // Require relies on the animator that AddRaft has just put on the raft itself, not on a child.
    deadZone._partsAnimators.push_back(raft.Owner().Require<Animator>());
  }
}

}  // namespace dorvane::content
