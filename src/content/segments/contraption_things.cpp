// Shows that a cut sets off. Each has a plunger of cubes on the road, and a cord from that to a ledge farther
// on, so that the show is in view when the hero has landed.
#include "content/models/enemy.h"
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/cues.h"
#include "content/segments/figure.h"
#include "content/segments/things.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/cutting/obstacle_cube_counter.h"
#include "game/obstacles/enemies.h"
#include "game/obstacles/obstacle_sounds.h"

namespace dorvane::content {
namespace {

// The ledge is 24 deep, so a middle 12 beyond the road's half width puts its near side right at
// the road's edge.
const Vec3 LedgePlace{58, 0, RoadWidth / 2 + 12};
const Vec3 LedgeSize{38, 4, 24};
/// The blade is still falling when the plunger goes; the show waits for the hero to land.
constexpr float Fuse = 0.5f;

void Ledge(MeshBuilder& m) {
  // The boards fill -4 to 0, so the ledge's top is its own zero height and things on it can stand
  // at y 0. The collider below is lowered by half the thickness to match.
  m.BevelBox(LedgeSize, 0.5f, Wood).On({0, -LedgeSize.y, 0}).Topped(Wood.Lighter(0.4f));
  // Posts 120 tall, starting at -124, end at -4, just where the boards begin.
  m.Box({3, 120, 3}, Wood.Darker(0.1f)).On({15, -124, 8}).Mirrored(Axis::X);
}

/// `build` fills the ledge, and gives the clip that the cut plays on it.
Blueprint Contraption(Clip (*build)(Object& ledge)) {
  // The plunger is loaded once, when the blueprint is made, and the blueprint keeps it for each
  // thing it builds.
  return [build, plunger = LoadFigure("figures/plunger.txt")](Object& thing) {
    AddFigure(thing, plunger);
    AddModel(thing, "Cord", [](MeshBuilder& m) {
      // The cord runs from the plunger to a first corner, along the road to x = 58 - 8 = 50, and
      // then across to the ledge. Its rods share their end points, so no gap shows.
      const Vec3 bend{8, 0.3f, 6.5f}, turn{LedgePlace.x - 8, 0.3f, 6.5f};
      m.Rod({0, 0.3f, 2}, bend, 0.35f, theme::Shop);
      m.Rod(bend, turn, 0.35f, theme::Shop);
      m.Rod(turn, LedgePlace + Vec3{0, 0.3f, 0}, 0.35f, theme::Shop);
    });
    Object& ledge = thing.AddChild("Ledge", LedgePlace).SetTag(tag::Ground);
    AddModel(ledge, "Ledge boards", Ledge).Require<MeshRenderer>().receivesShadows = true;
    ledge.Add<BoxCollider>(LedgeSize, Vec3{0, -LedgeSize.y / 2, 0});
    // `build` runs here and adds the children to the ledge, so the objects its clip names by path
    // are in place before the animator is made. The trigger's name must be the same as on the next
    // line.
    ledge.Add<Animator>(StateMachine().On("Go", build(ledge)));
    ledge.Add<FullCutedObstacle>()._animTrigger = "Go";
    thing.Add<ObstacleCubeCounter>().allCubesCutObject = ledge;
  };
}

Object& AddBall(Object& ledge, Vec3 position, Color color) {
  Object& ball = ledge.AddChild("Sphere", position).SetLayer(layer::Garbage);
  // The cached mesh is white and the colour comes from the material's tint, so balls of different
  // colours can share one mesh. Its radius matches the collider's.
  ball.Add<MeshRenderer>(CachedMesh("ball", [](MeshBuilder& m) { m.Sphere(2, White, 10).Smooth(); }),
                         MakeMaterial({.tint = color, .glossiness = 1}));
  ball.Add<SphereCollider>(2);
  // Kinematic, so the ball stays where it was put until a clip lets it go.
  ball.Add<Body>(20).SetKinematic(true);
  return ball;
}

ParticleStyle Blast(std::vector<Color> colors) {
  return {.burst = 70,
          .lifetime{0.7f, 1.2f},
          .speed{34, 52},
          .gravity = 12,
          .drag = 2.6f,
          .size{2.4f, 4},
          .colors = std::move(colors),
          .sprite = Sparkle()};
}

// Gives a steady stream and no burst, so the clips that use it start it with cue::Burst and must
// stop it with cue::Quench.
ParticleStyle Jet(Color color) {
  return {.rate = 60,
          .lifetime{0.3f, 0.5f},
          .speed{8, 16},
          .direction{0, -1, 0},
          .spread = 25,
          .size{1.2f, 2.2f},
          .colors{color, White},
          .mesh = UnitCube()};
}

Clip Cauldron(Object& ledge) {
  // The pot is modelled round its own zero, where the axle runs, and then moved here, so the turn
  // in the clip tips it about the axle. The stands share z = 8 for that reason.
  const Vec3 pivot{0, 13, 8};
  AddModel(ledge, "Cauldron stand", [](MeshBuilder& m) {
    m.BevelBox({1.8f, 15, 2.4f}, 0.3f, Wood).On({9, 0, 8}).Mirrored(Axis::X);
  });
  AddModel(ledge, "Cauldron", [](MeshBuilder& m) {
    m.Lathe({{3, -6}, {6.5f, -4}, {7.6f, 0}, {6.6f, 3}}, {Rgb(0xb8602e), Rgb(0xf09a52)});
    m.Cylinder(6.4f, 0.2f, Rgb(0x7a3c22)).On({0, 3, 0});
    m.Torus(6.8f, 0.8f, theme::Gold).At({0, 3, 0});
    m.Rod({-9, 0, 0}, {9, 0, 0}, 0.6f, theme::Gold);
  }).SetLocalPosition(pivot);

  auto& controller = ledge.Add<SharKillerController>();
  for (int i = 0; const Color color : {theme::Pink, theme::Diamond, theme::Gold, theme::Go, theme::Stop}) {
    // Across the pot the balls stand at -4.6, -2.3, 0, 2.3 and 4.6, with z going back and forth
    // between -2 and 2 so that neighbours do not overlap.
    const Vec3 place{2.3f * static_cast<float>(i - 2), 4, i % 2 ? 2 : -2};
    controller.sharKillers.emplace_back(AddBall(ledge, pivot + place, color).Add<SharKiller>());
    ++i;
  }
  for (const float x : {-6.5f, 0.0f, 6.5f}) AddEnemy(ledge, {x, 0, -8}, false);

  // The five balls share one name, so a clip path could not tell them apart; they are reached
  // through the controller's list.
  const auto spill = [](Object& self) {
    for (const auto& ball : self.Require<SharKillerController>().sharKillers)
      ball->Owner().Require<Body>().SetKinematic(false);
  };
  // The pot tips towards negative z, where the enemies stand. The balls belong to the ledge and do
  // not turn with it, so they are let go 0.1 s after the tipping starts. Freeing comes before
  // SetForce because a kinematic body does not respond to forces.
  return Clip()
      .Turn("Cauldron", {{Fuse, Vec3{0}}, {Fuse + 0.5f, {-115, 0, 0}, Ease::OutBack}})
      .Call(Fuse + 0.1f, "", spill)
      .Call(Fuse + 0.1f, "", &SharKillerController::SetForce);
}

Clip Anvil(Object& ledge) {
  AddModel(ledge, "Crane", [](MeshBuilder& m) {
    m.Rod({13, 0, -9}, {10, 31, -4}, 0.9f, theme::Gold).Mirrored(Axis::X);
    m.Rod({13, 0, 5}, {10, 31, -4}, 0.9f, theme::Gold).Mirrored(Axis::X);
    m.BevelBox({24, 2.4f, 2.4f}, 0.3f, theme::Shop).At({0, 31, -4});
    m.Cylinder(2, 3, theme::Neutral).Turned({90, 0, 0}).At({0, 30.5f, -4});
    m.Rod({0, 31, -4}, {0, 26, -4}, 0.3f, White);
  });
  AddEnemy(ledge, {0, 0, -4}, true);
  Object& anvil = AddModel(ledge, "Anvil", [](MeshBuilder& m) {
    const Color iron = Rgb(0x6f7fb0);
    m.BevelBox({7, 1.6f, 5}, 0.3f, iron).At({0, -2.2f, 0});
    m.Box({3.4f, 2.4f, 3}, iron).At({0, -0.4f, 0});
    m.BevelBox({8.5f, 2.4f, 4.6f}, 0.3f, iron.Lighter(0.2f)).At({0, 1.8f, 0});
    m.Cone(1.2f, 4, iron.Lighter(0.2f), 6).Turned({0, 0, 90}).At({-6, 1.8f, 0});
  });
  anvil.SetLocalPosition({0, 23.2f, -4}).SetLayer(layer::Garbage).Add<BoxCollider>(Vec3{7, 6, 5});
  // The trigger is 7 high against the solid box's 6, so it reaches 0.5 lower and meets an enemy
  // before the solid box does. It is narrower at the sides, so it does not catch what the anvil
  // merely passes.
  anvil.Add<BoxCollider>(Vec3{6, 7, 4}).SetTrigger();
  anvil.Add<Body>(40).SetKinematic(true);
  anvil.Add<AnvilFall>();
  // Nothing moves the anvil by keys: once it is no longer kinematic, gravity does the rest.
  return Clip().Call(Fuse, "Anvil", &Body::SetKinematic, false);
}

Clip GasBottle(Object& ledge) {
  Object& bottle = AddModel(ledge, "Gas bottle", [](MeshBuilder& m) {
    m.Lathe({{3, -6}, {3.6f, -5}, {3.6f, 3.5f}, {2.4f, 5.4f}, {1, 6}}, {theme::Neutral, theme::Diamond});
    m.Cylinder(3.7f, 2, White);
    m.Cylinder(0.8f, 1.6f, theme::Gold, 6).On({0, 6, 0});
    m.Torus(1.6f, 0.35f, theme::Stop, 10).At({0, 7.6f, 0});
  });
  AddParticles(bottle.SetLocalPosition({0, 6, -4}), "Gas", Jet(theme::Diamond), {0, -6, 0});
  const Vec3 top{-6, 36, 0};
  // The clip's positions are offsets from where the bottle rests, so the blast goes at (0, 6, -4)
  // + (-6, 36, 0) = (-6, 42, -4), where the flight ends. It hangs on the ledge because the bottle
  // is scaled to nothing at that moment.
  AddParticles(ledge, "Blast", Blast({theme::Diamond, theme::Neutral, White}), bottle.LocalPosition() + top);
  ledge.Add<GasBottleSound>();

  constexpr float Bang = Fuse + 1.3f;
  return Clip()
      .Move("Gas bottle",
            {{Fuse, Vec3{0}}, {Fuse + 0.4f, {10, 14, 0}, Ease::In}, {Fuse + 0.8f, {-14, 22, 0}}, {Bang, top}})
      .Turn("Gas bottle", {{Fuse, Vec3{0}}, {Fuse + 0.3f, {0, 0, -40}}, {Bang, {0, 0, 720}, Ease::In}})
      .Scale("Gas bottle", {{Bang - 0.2f, 1}, {Bang, 1.5f}, {Bang + 0.02f, 0}})
      .Call(Fuse, "Gas bottle/Gas", cue::Burst)
      .Call(Fuse, "", &GasBottleSound::PlaySound)
      .Call(Bang, "Gas bottle/Gas", cue::Quench)
      .Call(Bang, "Blast", cue::Burst)
      .Call(Bang, "", &GasBottleSound::PlayShot);
}

Clip Firework(Object& ledge) {
  Object& rocket = AddModel(ledge, "Firework", [](MeshBuilder& m) {
    m.Rod({0, 0, 0}, {0, 8, 0}, 0.35f, White);
    // Pink bands start at 6, 9.6 and 13.2 and white ones at 7.8 and 11.4, each 1.8 high, so they
    // alternate up to 15, where the cone begins.
    m.Cylinder(2.3f, 1.8f, theme::Pink, 10).On({0, 6, 0}).Repeated(3, {0, 3.6f, 0});
    m.Cylinder(2.3f, 1.8f, White, 10).On({0, 7.8f, 0}).Repeated(2, {0, 3.6f, 0});
    m.Cone(3.2f, 5, theme::Gold, 10).On({0, 15, 0});
  });
  AddParticles(rocket.SetLocalPosition({0, 0, -4}), "Flame", Jet(theme::Shop), {0, 6, 0});
  AddParticles(ledge, "Blast", Blast({theme::Pink, theme::Gold, theme::Special, theme::Go}), {0, 48, -4});
  ledge.Add<FireWorkSound>();

  // With the fuse at 0.5 the rocket leaves at 0.8 s and bursts at 1.5 s. Flame and wick start at
  // 0, so the wait is seen as burning.
  constexpr float Launch = Fuse + 0.3f, Bang = Launch + 0.7f;
  return Clip()
      .Move("Firework", {{Launch, Vec3{0}}, {Bang, {0, 36, 0}, Ease::In}})
      .Scale("Firework", {{Bang, 1}, {Bang + 0.02f, 0}})
      .Call(0, "Firework/Flame", cue::Burst)
      .Call(0, "", &FireWorkSound::PlayWick)
      .Call(Launch, "", &FireWorkSound::PlayFireworksLaunch)
      .Call(Launch + 0.05f, "", &FireWorkSound::PlayFireworksStartFlew)
      .Call(Bang, "Firework/Flame", cue::Quench)
      .Call(Bang, "Blast", cue::Burst)
      .Call(Bang, "", &FireWorkSound::PlayFireworks);
}

Clip Cannon(Object& ledge) {
  // In the ledge's space, and close to where the tilted barrel ends: the ball starts a little
  // inside it and the smoke comes out here. Moving the cannon means moving this too.
  const Vec3 muzzle{-5, 6.5f, -5};
  AddModel(ledge, "Cannon", [](MeshBuilder& m) {
    m.Lathe({{1.5f, -6}, {3.2f, -4.5f}, {2.5f, 5}, {3.1f, 5.2f}, {3.1f, 6.5f}},
            {Rgb(0x4a5fb0), Rgb(0x7f93dc)})
        .Turned({0, 0, -80})
        .At({0, 5.4f, 0});
    m.Cylinder(3.4f, 1, Wood.Darker(0.15f)).Turned({90, 0, 0}).At({-1.5f, 3.4f, 3.4f}).Mirrored(Axis::Z);
    m.Cylinder(1, 8.4f, theme::Gold, 8).Turned({90, 0, 0}).At({-1.5f, 3.4f, 0});
  }).SetLocalPosition({-11, 0, -5});
  AddBall(ledge, muzzle - Vec3{2.5f, 0.5f, 0}, theme::Ink);
  AddParticles(ledge, "Smoke", DustPuff(), muzzle);
  for (const float x : {8.0f, 14.5f}) AddEnemy(ledge, {x, 0, -5}, false);
  ledge.Add<CanonShotSound>();

  // The body must stop being kinematic before it is given a velocity. At 70 along x the ball
  // covers the 15.5 to the first enemy in about 0.22 s, and it is removed 3 s after the shot.
  const auto fire = [](Object& ball) {
    ball.Require<Body>().SetKinematic(false).SetVelocity({70, 14, 0});
    ball.DestroyAfter(3);
  };
  return Clip()
      .Move("Cannon", {{Fuse, Vec3{0}}, {Fuse + 0.1f, {-3.5f, 0, 0}, Ease::Out}, {Fuse + 0.8f, Vec3{0}}})
      .Call(Fuse, "Sphere", fire)
      .Call(Fuse, "Smoke", cue::Burst)
      .Call(Fuse, "", &CanonShotSound::PlaySound);
}

}  // namespace

// These readers take nothing from the Json; a contraption's layout is fixed in its build function.
Blueprint ReadCauldron(const Json&) { return Contraption(Cauldron); }
Blueprint ReadAnvil(const Json&) { return Contraption(Anvil); }
Blueprint ReadGasBottle(const Json&) { return Contraption(GasBottle); }
Blueprint ReadFirework(const Json&) { return Contraption(Firework); }
Blueprint ReadCannon(const Json&) { return Contraption(Cannon); }

}  // namespace dorvane::content
