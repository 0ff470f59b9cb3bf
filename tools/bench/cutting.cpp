// The cost of cutting, and of cubes in flight beside that of a bare Bullet world.
#include <btBulletDynamicsCommon.h>

#include "bench/bench.h"
#include "engine/physics/detail/bullet_memory.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/storage/resources.h"
#include "game/cutting/cutable_object.h"
#include "game/cutting/cutting_level_progress.h"

namespace dorvane::bench {
namespace {

constexpr int SlabCubes = 250;

/// The first level becomes slabs of cubes: `within` of them in the reach of one swing, and `beyond` farther
/// on.
void UseSlabs(int within, int beyond) {
  std::string picture;
  for (int row = 0; row < SlabCubes / 25 * 2; ++row)
    picture += row % 2 ? "############.\n" : "#############\n";
  Json segment = Json::Fields{{"length", 100 + 40 * beyond}};
  for (int i = 0; i < within + beyond; ++i) {
    const int x = i < within ? 16 : 100 + 40 * (i - within);
    segment["things"].Append(Json::Fields{{"is", "figure"}, {"name", "heart"}, {"at", x}});
  }
  Resources& resources = Use<Resources>();
  resources.Override("figures/heart.txt", picture);
  resources.Override("GameObstacles/Figure-heart.json", segment.Dump());
  resources.Override("levels.tsv", "1\t0\theart\n");
}

int CutSoFar() { return FindComponent<CuttingLevelProgress>()->CurrentCubes(); }

/// Walks up to the slabs, waits for what that cut to be gone, and lets the longest blade go.
void SwingAtSlabs(Launch& launch) {
  launch.ReachLevel();
  drive::Autoplayer player(launch.driver);
  player.Swing(44);
  launch.driver.Wait(5);
  player.Swing(68);
}

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// Bullet's damping that slows a body as much in a step as our drag does: ours divides the speed by
/// 1 + step * drag, Bullet's multiplies it by (1 - damping) to the power of the step.
btScalar BulletDamping(float drag) {
  return 1 - std::pow(1 + Clock::StepLength * drag, -1 / Clock::StepLength);
}

/// The cubes that are in flight now and the ground, with nothing of ours round them. They go in in the order
/// of our world, and from the poses and speeds that it holds, for Bullet's work depends on the order: taken
/// in the order that the scene lists them, the same bodies made a step about 15 % slower, and brought the
/// broadphase some 5 % more pairs to look at.
class BareWorld {
 public:
  BareWorld() {
    _world.setGravity(ToBullet(LevelGravity));
    // As ours: the bounds of moving bodies only are refreshed, and a turn is corrected at once.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_splitImpulseTurnErp = 1;
    const btCollisionObjectArray& ours = Use<engine::PhysicsWorld>().Bullet().getCollisionObjectArray();
    for (int i = 0; i < ours.size(); ++i) {
      const Collider& collider = *engine::ColliderOf(*ours[i], 0).collider;
      if (!collider.IsTrigger() && (collider.HasTag(tag::Cube) || collider.HasTag(tag::Ground)))
        Add(collider, *ours[i]);
    }
  }
  ~BareWorld() {
    for (const auto& body : _bodies) _world.removeRigidBody(body.get());
  }
  void Step() { _world.stepSimulation(Clock::StepLength, 0); }

 private:
  void Add(const Collider& collider, const btCollisionObject& twin) {
    constexpr int Fixed = 1, Flying = 2;
    const Shape shape = collider.WorldShape();
    const Handle<Body> source = collider.AttachedBody();
    btBoxShape& box = *_shapes.emplace_back(std::make_unique<btBoxShape>(ToBullet(shape.halfSize)));
    const float mass = source ? source->mass : 0;
    btVector3 inertia(0, 0, 0);
    if (source) box.calculateLocalInertia(mass, inertia);
    if (source) inertia *= source->inertiaScale;
    btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &box, inertia));
    body.setCenterOfMassTransform(twin.getWorldTransform());
    body.setFriction(collider.Friction());
    if (const btRigidBody* moving = btRigidBody::upcast(&twin); source && moving) {
      body.setLinearVelocity(moving->getLinearVelocity());
      body.setAngularVelocity(moving->getAngularVelocity());
      body.setDamping(BulletDamping(source->drag), BulletDamping(source->angularDrag));
      // Ours has no gyroscopic term.
      body.setFlags(0);
      body.setActivationState(DISABLE_DEACTIVATION);
    }
    _world.addRigidBody(&body, source ? Flying : Fixed, source ? Fixed : Flying);
  }

  /// Stocked as a world of ours is when it is made, so that what Bullet makes for the bodies lies in memory
  /// as ours does: each kind beside the others of its kind, not among the rest. The rigid bodies, taken one
  /// after another, lie side by side in the order made, as ours do in their records.
  engine::BulletMemory _memory;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  std::vector<std::unique_ptr<btBoxShape>> _shapes;
  std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

}  // namespace

/// One throw through the slabs: the time of a step of ours and of the bare world's, with the same bodies.
std::pair<double, double> TimeFlyingCubes() {
  constexpr int Slabs = 4, Frames = 60, Steps = 50;
  Launch launch(1);
  UseSlabs(Slabs, 0);
  SwingAtSlabs(launch);
  const int goal = CutSoFar() + Slabs * SlabCubes;
  if (!launch.driver.WaitUntil([&] { return CutSoFar() >= goal; }, 3))
    throw std::runtime_error("The slabs were not cut");
  launch.driver.RunFrames(3);

  BareWorld bare;
  // Ours met its pairs and filled its pools steps ago; a fresh world does that in its first step.
  bare.Step();
  const Stopwatch ours;
  launch.driver.RunFrames(Frames);
  const double ourStep = ours.Milliseconds() / Steps;
  const Stopwatch theirs;
  for (int step = 0; step < Steps; ++step) bare.Step();
  return {ourStep, theirs.Milliseconds() / Steps};
}

void MeasureFlyingCubes() {
  // A throw lasts a tenth of a second, so one alone is at the mercy of whatever else the machine does.
  constexpr int Throws = 7;
  std::vector<double> ours, bare, ratios;
  for (int repeat = 0; repeat < Throws; ++repeat) {
    const auto [ourStep, bareStep] = TimeFlyingCubes();
    ours.push_back(ourStep);
    bare.push_back(bareStep);
    ratios.push_back(ourStep / bareStep);
  }
  Report(fmt::format("Logic and physics, 1,000 cubes in flight: median of {}", Throws), Percentile(ours, 0.5),
         "ms");
  Report(fmt::format("A bare Bullet world with the same bodies: median of {}", Throws), Percentile(bare, 0.5),
         "ms");
  Report("  ours to bare, median", Percentile(ratios, 0.5), "times", "at most 1.25");
  Report(fmt::format("  ours to bare, highest of {}", Throws), Percentile(ratios, 1), "times",
         "at most 1.35");
}

void MeasureCutCost() {
  for (const int cubes : {500, 5000}) {
    std::vector<double> costs;
    for (int repeat = 0; repeat < 5; ++repeat) {
      Launch launch(1);
      UseSlabs(1, cubes / SlabCubes - 1);
      SwingAtSlabs(launch);
      const int before = CutSoFar();
      const Stopwatch watch;
      launch.driver.Wait(1.5);
      costs.push_back(watch.Milliseconds() * 1000 / (CutSoFar() - before));
    }
    Report(fmt::format("A cut and its flight in a level of {} cubes", cubes), Percentile(costs, 0.5), "us",
           "the same for both");
  }
}

}  // namespace dorvane::bench
