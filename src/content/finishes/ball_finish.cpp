// A penalty kick at a pyramid of hoops. Each hoop has a flight of its own, and the aim picks which.
#include "game/finishes/ball_finish.h"

#include "content/finishes/finish_props.h"
#include "engine/render/trail_renderer.h"
#include "game/finishes/aim_panel.h"

namespace dorvane::content {
namespace {

constexpr float BallRadius = 3, HoopRadius = 6.4f;
// The ball's centre is one radius up, so it rests on the ground. Flights start from this same
// point.
constexpr Vec3 BallSpot{RunUp + 11, BallRadius, 0}, StandFoot{RunUp + 58, 0, 0};
/// On the stand, from the poorest to the best.
constexpr std::array<Vec3, Prizes.size()> Hoops{
    {{-15, 11, 0}, {15, 11, 0}, {0, 11, 0}, {-7.5f, 24.5f, 0}, {7.5f, 24.5f, 0}, {0, 38, 0}}};
/// The power from which on the best hoop is hit. The others share what is below it.
constexpr float BestPower = 0.89f;

void Ball(MeshBuilder& m) {
  m.Sphere(BallRadius, White).Smooth();
  const auto patch = [&]() -> MeshBuilder::Part& {
    return m.Cylinder(1.05f, 0.5f, theme::Ink, 5).At({0, BallRadius - 0.22f, 0});
  };
  patch().Mirrored(Axis::Y);
  // Twelve patches in all: one at each pole and two rings of five. The lower ring is at 117
  // degrees, which is 180 less 63, and is turned by 36, half the step of 72, so that its patches
  // sit between those of the upper ring.
  patch().Turned({63, 0, 0}).Around(5, Axis::Y);
  patch().Turned({117, 36, 0}).Around(5, Axis::Y);
}

void Stand(MeshBuilder& m) {
  m.BevelBox({50, 3.4f, 8}, 0.8f, theme::Neutral).On({0, -0.4f, 0});
  m.Rod({24, 2, 2}, {0, 50, 2}, 0.8f, White).Mirrored(Axis::X);
  m.Extrude(StarOutline(4.4f, 2), 1.4f, theme::Gold).At({0, 51, 1});
}

void Hoop(MeshBuilder& m) {
  m.Torus(HoopRadius, 1, White).Turned({90, 0, 0});
  m.Cone(HoopRadius, 6, White.Darker(0.25f)).Turned({90, 0, 0}).At({0, 0, 3.6f});
}

/// It comes in high and level, clear of the other hoops.
std::vector<Vec3> FlightTo(Vec3 hoop) {
  constexpr int Steps = 48;
  constexpr float Loft = 9;
  std::vector<Vec3> points;
  // The bound is included, so share runs from 0 to 1 and the path ends exactly in the hoop.
  for (std::size_t i = 0; i <= Steps * BallFlight::Stride; ++i) {
    const float share = static_cast<float>(i) / (Steps * BallFlight::Stride);
    Vec3 point = Lerp(BallSpot, hoop, share);
    // The first term climbs quickly and flattens out; the second adds a bulge that is zero at both
    // ends. Halfway along, the ball has made 75% of its climb and is 4.5 higher still. Both terms
    // have no slope at the end, which makes the arrival level.
    point.y = Lerp(BallSpot.y, hoop.y, share * (2 - share)) + Loft * 4 * share * (1 - share) * (1 - share);
    points.push_back(point);
  }
  return points;
}

void AddHoop(Object& hoop, GoversFinish& area, const RewardBlock& prize) {
  AddModel(hoop, "Hoop", Hoop, MakeMaterial({.tint = prize.color, .emission = prize.color * 0.3f}));
  AddSign(hoop, std::to_string(prize.reward), 5, {0, 0, -3});
  // A small target in the middle of the hoop: the ball, with radius 3, sets it off when its centre
  // comes within 3.5.
  hoop.SetLayer(layer::Sensor).Add<SphereCollider>(0.5f).SetTrigger();
  // Starts disabled, or the burst and the cheer would play as soon as the hoop was built.
  hoop.Add<Animator>(
          Clip()
              .Scale("Hoop", {{0, 1}, {0.15f, 1.5f, Ease::Out}, {0.7f, 1.2f, Ease::OutElastic}})
              .Scale("Sign", {{0, 1}, {0.4f, 1.9f, Ease::OutBack}})
              .Move("Sign", {{0, Vec3{0}}, {0.4f, {0, 1, -7}, Ease::Out}})
              .Call(0.02f, "", [](Object& self) { cue::Sound(sounds::ChestBursts), cue::Cheer(self); }))
      .SetEnabled(false);
  auto& circle = hoop.Add<CircleFinish>();
  circle._goversFinish = area;
  circle._award = prize.reward;
  circle._finishParticle = AddParticles(hoop, "Confetti", Confetti(), {0, 0, -2});
}

// Expects a power of zero or more, and flights in the order of Hoops, from the poorest up. The
// fraction is cut off: 0.5 gives 0.56 of 5, or 2.8, and so hoop 2. Just under BestPower still
// gives hoop 4, and only from BestPower on is it hoop 5.
void Kick(Object& finish, float power) {
  const auto flights = finish.GetAll<BallFlight>();
  const float poorer = static_cast<float>(flights.size() - 1);
  BallFlight& flight = *flights[static_cast<std::size_t>(std::min(power / BestPower, 1.0f) * poorer)];
  flight.ThrowBall();
  flight._ball->Require<Animator>().SetEnabled(true);
  finish.Require<GoversFinish>().SetNewCameraCondition(flight._ball);
  cue::Sound(sounds::BallKick);
}

}  // namespace

// Events lead from the gate to the kick: the gate fetches the hero to his spot, his arrival opens
// the aim panel, and the aim sets off both his lunge and the ball.
void BuildBallFinish(Object& finish) {
  BeginFinish(finish, StandFoot.x + 20, StandFoot.x + 14);
  cue::SetView({{0, 2, 0}, 165, 58, 12});
  AddModel(finish, "Penalty spot", [](MeshBuilder& m) {
    m.Cylinder(4.4f, 0.2f, White, 16);
  }).SetLocalPosition({BallSpot.x, 0, 0});
  // On the hero's layer it is no ground to him, and sets off the hoops.
  Object& ball = finish.AddChild("Ball", BallSpot).SetTag(CircleFinish::BallTag).SetLayer(layer::Hero);
  AddModel(ball, "Football", Ball);
  ball.Add<SphereCollider>(BallRadius).SetTrigger();
  // Kinematic, so that physics leaves the ball alone and it keeps to the points of its flight.
  ball.Add<Body>().SetKinematic(true);
  ball.Add<TrailRenderer>().width = BallRadius * 1.4f;
  // Two and a half turns of spin, held back until Kick enables the animator.
  ball.Add<Animator>(Clip().Turn("Football", {{0, Vec3{0}}, {1.4f, {0, 0, -900}, Ease::Out}}))
      .SetEnabled(false);

  // The stand must have its place and its turn before the loop below, which reads the hoops'
  // positions in the world.
  Object& stand =
      AddModel(finish, "Hoop stand", Stand).SetLocalPosition(StandFoot).SetLocalRotation(Euler(0, 72, 0));
  auto& area = finish.Add<GoversFinish>();
  area._circleStand = stand;
  for (std::size_t i = 0; i < Prizes.size(); ++i) {
    Object& hoop = stand.AddChild("Circle", Hoops[i]);
    AddHoop(hoop, area, Prizes[i]);
    // Every hoop adds a flight to the finish, and all of them share the one ball. Kick picks by
    // position in this list, so Hoops and Prizes must keep the same order.
    auto& flight = finish.Add<BallFlight>();
    flight._ball = ball;
    // The hoop hangs on a turned stand, while BallSpot is measured in the finish's space, so the
    // hoop's world position is brought into that space first.
    flight._flightPoints = FlightTo(finish.ToLocal(hoop.Position()));
  }

  Object& kicker = finish.AddChild("Kicker", {BallSpot.x - 7, 0, 0});
  auto& spot = kicker.Add<HeroSpot>();
  // He starts 7 behind the ball and ends 9 further on, 2 past the spot that the ball has just
  // left.
  const Clip lunge =
      Clip().Move("", {{0, Vec3{0}}, {0.08f, {4, 1.5f, 0}, Ease::Out}, {0.4f, {9, 0, 0}, Ease::Out}});
  auto& gate = AddGate(finish).Add<HeroZone>();
  gate.entered.Bind(spot, &HeroSpot::Fetch);
  gate.entered.Bind(ball, cue::SoundAt, sounds::Hop);
  gate.entered.Bind(ball, cue::Watch);
  auto& aim = finish.Add<AimRelay>();
  spot.arrived.Bind(aim, &AimRelay::ActiveAimPanel);
  aim.aimed.Bind(kicker.Add<Animator>(StateMachine().On("Kick", lunge)), &Animator::SetTrigger,
                 std::string("Kick"));
  aim.aimed.Bind(finish, Kick);
}

}  // namespace dorvane::content
