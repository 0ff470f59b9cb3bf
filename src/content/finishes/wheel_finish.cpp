// A wheel of fortune with a magnet for its hub. The hero flies at the hub from where he crosses the line, so
// the sector that he gets is the one then facing him.
#include "game/finishes/wheel_finish.h"

#include "content/finishes/finish_props.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"

namespace dorvane::content {
namespace {

// Builds a wheel of eight prize sectors around a magnet, inside a large trigger sphere. The
// wheel's `pulling` event frees the hero, stops him dead without gravity and moves the camera;
// `decided` shows the prize and throws out diamonds. The coloured disc and the invisible sector
// triggers are built separately, but both go through Sectors in the same order at the same angle,
// and both hang from the wheel. That agreement is what makes the colour he flies over match the
// reward he gets.
constexpr float Radius = 29, PullRadius = 43, FaceZ = 4;
// One more than the pull's radius past the run-up, so the sphere's near edge lies 1 beyond RunUp
// at the height of the hub.
constexpr Vec3 Centre{RunUp + PullRadius + 1, 4, 0};
/// As places in `Prizes`. The best lie between poor ones.
constexpr std::array<std::size_t, 8> Sectors{5, 0, 3, 1, 5, 0, 4, 2};
// Eight sectors give 45 degrees. The entries of Sectors index Prizes, which therefore needs at
// least six.
constexpr float SectorAngle = 360.0f / Sectors.size();

void Disc(MeshBuilder& m) {
  for (std::size_t i = 0; i < Sectors.size(); ++i) {
    // The outline is centred on angle 0, so sector i spans 22.5 degrees to either side of 45 * i.
    m.Extrude(ArcOutline(Radius, 4, -SectorAngle / 2, SectorAngle / 2, 3), 3, Prizes[Sectors[i]].color)
        .Turned({0, 0, SectorAngle * i})
        .At({0, 0, FaceZ});
  }
  const int count = static_cast<int>(Sectors.size());
  // The half-sector turn puts the bars on the borders, at 22.5, 67.5 and so on, and not across the
  // middle of the colours.
  m.Box({Radius, 0.8f, 3.6f}, White)
      .At({Radius / 2, 0, FaceZ})
      .Turned({0, 0, SectorAngle / 2})
      .Around(count, Axis::Z);
  m.Torus(Radius + 0.6f, 2, theme::Stop, 24).Turned({90, 0, 0}).At({0, 0, FaceZ});
  m.Sphere(1.2f, Cream, 6).At({Radius + 0.6f, 0, FaceZ - 2}).Around(count * 3, Axis::Z);
}

void Magnet(MeshBuilder& m) {
  m.Cylinder(7.4f, 4, White, 16).Turned({90, 0, 0}).At({0, 0, FaceZ});
  // The horseshoe is open towards negative x, the side from which the hero comes.
  m.Extrude(ArcOutline(4.8f, 2, -90, 90, 8), 2, theme::Stop).At({0, 0, 1.4f});
  m.Box({2, 2.8f, 2}, theme::Stop).At({-1, 3.4f, 1.4f}).Mirrored(Axis::Y);
  m.Box({2, 2.8f, 2}, Steel).At({-3, 3.4f, 1.4f}).Mirrored(Axis::Y);
}

/// Chevrons from the line to the rim, which show the way that he will be drawn.
void AddPullMarks(Object& finish) {
  const auto chevrons = [](MeshBuilder& m) {
    m.Extrude({{0, 0}, {-2, 3}, {0, 3}, {2, 0}, {0, -3}, {-2, -3}}, 1, White).Repeated(2, {4.5f, 0, 0});
  };
  AddModel(finish, "Pull marks", chevrons)
      .SetLocalPosition({RunUp + 3, Centre.y, FaceZ})
      .Add<Animator>(Clip().Bob("", {3, 0, 0}, 0.8f).Looping());
}

void AddSector(Object& sector, const RewardBlock& prize) {
  constexpr float CatchRadius = 13;
  sector.Add<WheelFinishPlatform>().reward = prize.reward;
  AddSign(sector, "", 5.6f, {Radius * 0.74f, 0, -1.5f});
  Object& trigger = sector.AddChild("Trigger", {CatchRadius, 0, 0});
  // This is the side of a regular octagon around a circle of radius 13: 26 * tan(22.5) is about
  // 10.8. The eight triggers so close a ring around the hub, and a flight to the centre has to
  // cross one.
  AddSensor(trigger, {4, CatchRadius * 2 * std::tan(Radians(SectorAngle / 2)), RoadWidth});
  trigger.Add<FinishTrigger>();
}

}  // namespace

void BuildWheelFinish(Object& finish) {
  BeginFinish(finish, Centre.x + Radius);
  cue::SetView({{34, 6, 0}, 180, 38, 10});
  AddApproach(finish).Add<HeroZone>().entered.Bind(*CamMove::Instance, &CamMove::SetDrumCameraPosition);
  AddModel(finish, "Wheel post", [](MeshBuilder& m) {
    m.Box({9, CliffHeight, 5}, theme::Neutral).On({0, -CliffHeight, FaceZ + 5});
  }).SetLocalPosition(Centre);
  AddPullMarks(finish);

  Object& wheel = finish.AddChild("Wheel", Centre).SetLayer(layer::Sensor);
  // The pull reaches 14 beyond the rim, so it takes hold before the hero gets to the disc.
  wheel.Add<SphereCollider>(PullRadius).SetTrigger();
  AddModel(wheel, "Fortune disc", Disc).Require<MeshRenderer>().castsShadows = false;
  AddModel(wheel, "Magnet", Magnet);
  Object& rim = wheel.AddChild("Sectors");
  for (std::size_t i = 0; i < Sectors.size(); ++i) {
    // Must use the same angle and index as Disc; the sign and trigger lie along the sector's x
    // axis and turn with it.
    AddSector(rim.AddChild("Sector").SetLocalRotation(Euler(0, 0, SectorAngle * i)), Prizes[Sectors[i]]);
  }

  wheel.Add<PlayerFixPositionMono>();
  auto& rules = wheel.Add<WheelFinishMono>();
  // The tracks scale the disc and spin the magnet but do not turn the disc, so the colours stay in
  // line with their triggers.
  const Clip open =
      Clip()
          .Scale("Fortune disc", {{0, 1}, {0.12f, 1.1f, Ease::Out}, {0.7f, 1, Ease::OutElastic}})
          .Spin("Magnet", {0, 0, 720}, 1.2f);
  rules.animator = wheel.Add<Animator>(StateMachine().On(WheelFinishImpl::Open, open));
  // He floats, so that the pull takes him straight to the hub from any side.
  rules.pulling.Bind(wheel, cue::FreeHero);
  rules.pulling.Bind(wheel, cue::Cheer);
  // The focus hangs from the finish and not from the wheel, so the camera's target keeps still if
  // the wheel turns.
  rules.pulling.Bind(finish.AddChild("Focus", Centre), [](Object& focus) {
    cue::SetView({Vec3{0}, 135, 30, 8});
    cue::Watch(focus);
  });
  rules.pulling.Bind(wheel, [](Object&) {
    // Looked up when the pull begins, since the body belongs to the hero and not to the finish.
    // Clearing the velocity keeps his old swing from bending the flight to the hub.
    auto& body = Control::Instance->Owner().Require<Body>();
    body.useGravity = false;
    body.SetVelocity(Vec3{0});
    cue::Sound(sounds::WheelPull);
  });
  rules.decided.Bind(AddPrizeTag(finish), &PrizeTag::Show);
  rules.decided.Bind(AddParticles(finish, "Spray", DiamondSpray(), Centre + axis::Back * 3.0f),
                     &ParticleSystem::Play);
  rules.decided.Bind(wheel, cue::SoundAt, sounds::ChestBursts);
}

}  // namespace dorvane::content
