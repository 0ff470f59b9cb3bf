// The rocket: the hero is strapped to its top stage, and flies up through a column of rings.
#include "game/finishes/rocket_finish.h"

#include "content/finishes/finish_props.h"

namespace dorvane::content {
namespace {

// Builds a launch pad with a booster, a seat for the hero and a column of prize rings above it.
// The RocketFinish component sits on the gate and is given the parts made here; its boarding,
// launched and rewardRaised events drive the sounds, the camera, the cheer and the prize tag. The
// rings' sensors are built switched off and come on together at launch. The column hangs from the
// pad, so ring heights count from the pad's origin and not from the seat.
constexpr float PadX = RunUp + 24, BoosterHeight = 14;
/// With this gravity the weakest launch rises 27, and the best 167.
constexpr float FlightGravity = 30, FirstRing = 34, RingSpacing = 23.5f;

void Booster(MeshBuilder& m) {
  m.Cylinder(5.6f, BoosterHeight - 3, White).Smooth().On({0, 3, 0});
  // The bands start at 6 and 12.1. The upper one ends at 14.1, just over the body's top at 14, and
  // so covers its edge.
  m.Cylinder(5.9f, 2, theme::Stop).On({0, 6, 0}).Repeated(2, {0, BoosterHeight - 7.9f, 0});
  m.Cone(4.6f, 6, theme::Neutral).On({0, 0.6f, 0});
  m.Extrude({{5, 11}, {10.5f, 4}, {10.5f, 0}, {5, 4}}, 1, theme::Stop).Around(4, Axis::Y);
}

/// About the hero, who has it on his back.
void TopStage(MeshBuilder& m) {
  // The group lets one move and one turn carry the whole stage. The move comes first, so the turn
  // swings it round: 5.4 along z becomes about 3.1 along x and 4.4 along z, which is where
  // BuildRocketFinish puts the flames.
  m.Group([](MeshBuilder& stage) {
     stage.Lathe({{2.6f, -1}, {3.9f, 3}, {4.1f, 9}, {3.4f, 13}}, White).Smooth();
     stage.Lathe({{3.5f, 13}, {2.2f, 16.5f}, {0, 19.5f}}, theme::Stop).Smooth();
     stage.Extrude({{3, 6}, {7.5f, 1}, {7.5f, -2}, {2.6f, 0}}, 0.8f, theme::Stop).Mirrored(Axis::X);
     stage.Cylinder(2, 1, theme::Gold).Turned({90, 0, 0}).At({0, 10.4f, -3.7f});
     stage.Cylinder(1.4f, 1.3f, theme::Diamond).Turned({90, 0, 0}).At({0, 10.4f, -3.7f});
   })
      .At({0, 0, 5.4f})
      .Turned({0, 35, 0});
}

void Parachute(MeshBuilder& m) {
  constexpr float Radius = 12, Height = 21;
  m.Dome(Radius, {theme::Pink, theme::Gold}).Scaled({1, 0.7f, 1}).At({0, Height, 0});
  m.Sphere(2.6f, White, 8).At({Radius - 1.6f, Height, 0}).Around(12, Axis::Y);
  // The cords start beside the hero at height 4 and end at radius 10, inside the beads that ring
  // the canopy at 10.4.
  m.Rod({0, 4, 1}, {Radius - 2, Height, 0}, 0.15f, White, 4).Around(6, Axis::Y);
}

ParticleStyle Flames(float rate) {
  // Designated initialisers have to follow the order in which ParticleStyle declares its fields,
  // here and in Smoke. Fields left out keep their defaults.
  return {.rate = rate,
          .lifetime{0.35f, 0.7f},
          .speed{10, 22},
          .direction = axis::Down,
          .spread = 24,
          .area{2, 2, 2},
          .size{2.4f, 4.4f},
          .spin{90, 300},
          .colors{theme::Gold, theme::Shop, theme::Stop, White},
          .mesh = UnitCube()};
}

ParticleStyle Smoke() {
  return {.burst = 60,
          .lifetime{0.8f, 1.5f},
          .speed{10, 38},
          .area{8, 12, 8},
          .drag = 3,
          .size{5, 9},
          .spin{30, 120},
          .colors{White, White, theme::Gold, theme::Shop},
          .mesh = UnitCube()};
}

/// The ring is a marker that lights up; the zone within it pays.
void AddRing(Object& column, RocketFinish& rocket, const RewardBlock& prize, float height) {
  const auto model = [](MeshBuilder& m) { m.Torus(14, 1.4f, White, 20); };
  Object& ring = AddModel(column, "Height ring", model, Tinted(prize.color)).SetLocalPosition({0, height, 0});
  ring.Require<MeshRenderer>().castsShadows = false;
  AddSign(ring, std::to_string(prize.reward), 8, {18, 1, -16});
  // The sensor is as wide as the torus, 28 across for a radius of 14, and 1 high. It stays off
  // until the launch, as does the one in the zone below.
  AddSensor(ring, {28, 1, 28}).SetEnabled(false);
  ring.Add<RocketFinishDistaceTrigger>()._finishMat =
      MakeMaterial({.tint = prize.color, .emission = White * 0.45f, .glossiness = 1});

  Object& inside = ring.AddChild("Zone");
  AddSensor(inside, {28, 1, 28}).SetEnabled(false);
  auto& zone = inside.Add<RocketFinishDistaceTrigger>();
  zone._reward = prize.reward;
  zone._rocketFinish = rocket;
  zone._parts1 = AddParticles(inside, "Left", Confetti(), {-10, 0, 10});
  zone._parts2 = AddParticles(inside, "Right", Confetti(), {10, 0, -10});
}

}  // namespace

void BuildRocketFinish(Object& finish) {
  BeginFinish(finish, PadX + 40, PadX + 22);
  cue::SetView({{0, 22, 0}, 140, 43, 10});
  Object& pad = AddModel(finish, "Rocket pad", [](MeshBuilder& m) {
                  m.Cylinder(13, 3, theme::Neutral, 8).On({0, -2.6f, 0});
                  m.Cylinder(10, 3, Steel, 8).On({0, -2.4f, 0});
                }).SetLocalPosition({PadX, 0, 0});
  // One above the booster's top, so at 15. The boarding points are offsets from it: 24 up and 7
  // back for the approach, then 14.3 up for sitting.
  const Vec3 seat{0, BoosterHeight + 1, 0};

  auto& rocket = AddGate(finish).Add<RocketFinish>();
  rocket._rocket = AddModel(pad, "Booster", Booster);
  // The camera rig rides on the hero pitched by 35 degrees. Leaning him back by as much keeps it level; his
  // model stands upright whatever he does.
  const Quat leaning = Euler(-35, 0, 0);
  rocket._heroStartPoint = pad.AddChild("Above", seat + Vec3{-7, 9, 0}).SetLocalRotation(leaning);
  rocket._heroStartPoint2 = pad.AddChild("Seat", seat + Vec3{0.6f, -0.7f, 0});
  // The hero is leaned back, so an offset of 24 straight down has to be turned into his own frame.
  // Undoing the lean gives about {0, -19.7, -13.8}; if the angle changes, both uses of `leaning`
  // change with it.
  rocket._finishCameraPosition = glm::inverse(leaning) * Vec3{0, -24, 0};
  rocket._startFire = AddParticles(*rocket._rocket, "StartFire", Smoke(), {0, 1, 0});
  // A reference, so the edits reach the running system. They turn the single burst into a steady
  // trickle for this system alone, since BigExplosion gets its own result from Smoke.
  ParticleStyle& steam = rocket._startFire->style;
  steam.burst = 0;
  steam.rate = 16;
  steam.area = {10, 1, 10};
  steam.size = {1.5f, 3.2f};
  rocket._bigExplosion = AddParticles(pad, "BigExplosion", Smoke(), {0, BoosterHeight / 2, 0});
  rocket._littleExplosion = AddParticles(pad, "LittleExplosion", {}, seat);
  // The top stage and its flames hang from the particle object at the seat, so whatever moves or
  // hides that object takes them along.
  AddModel(rocket._littleExplosion->Owner(), "Top stage", TopStage);
  AddParticles(rocket._littleExplosion->Owner(), "Flames", Flames(130), {3, -2, 4.4f});
  rocket._parachute = pad.AddChild("Parachute").SetActive(false);
  AddModel(*rocket._parachute, "Canopy", Parachute);
  // The track finds its target by name, so "Canopy" must match the model above. OutBack carries
  // the scale a little past 1 before it settles.
  rocket._parachute->Add<Animator>(
      Clip().Scale("Canopy", {{0, 0.1f}, {0.35f, 1, Ease::OutBack}}).Call(0.02f, "", [](Object&) {
        cue::Sound(sounds::ParachuteOpens);
      }));

  Object& column = pad.AddChild("Rings");
  // Starts one spacing low because the loop adds before it passes the height on: 10.5 becomes 34,
  // then 57.5, then 81.
  float height = FirstRing - RingSpacing;
  for (const RewardBlock& prize : Prizes) AddRing(column, rocket, prize, height += RingSpacing);

  rocket.boarding.Bind(pad, cue::Watch);
  rocket.boarding.Bind(pad, cue::SoundAt, sounds::Hop);
  rocket.launched.Bind(pad, cue::SoundAt, sounds::LiftOff);
  // The ring heights suit this gravity. At the same launch speed the rise goes as one over
  // gravity, so doubling it would halve the climb.
  rocket.launched.Bind(pad, cue::SetGravity, FlightGravity);
  rocket.launched.Bind(pad, cue::Cheer);
  // Not before, or a long blade would claim them as it swung by.
  rocket.launched.Bind(column, [](Object& rings) {
    // Reaches each collider below the column, the ring's own and the zone's alike. Another
    // collider added there would also come on at launch.
    for (const auto& zone : rings.GetAllInChildren<Collider>()) zone->SetEnabled(true);
  });
  rocket.rewardRaised.Bind(AddPrizeTag(finish), &PrizeTag::Show);
  rocket.rewardRaised.Bind(pad, [](Object&) { cue::Sound(sounds::PrizePassed); });
}

}  // namespace dorvane::content
