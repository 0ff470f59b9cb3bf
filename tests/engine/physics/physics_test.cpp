/*
 * Checks the physics module through whole scenes: tests spawn objects with colliders and bodies,
 * run frames where time must pass, then read poses, speeds, rays or the calls that listeners wrote
 * down. PhysicsTest supplies the boxes, the ground and a downward gravity of 80, which some tests
 * replace. Much of the arithmetic rests on frames and steps being different: a frame is 1/60 s and
 * a step 1/50 s, so six frames take five steps, and an object is often shown between two steps.
 * Expected calls are matched by object name and by order.
 */
#include "engine/physics/physics.h"

#include <functional>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes calls down as strings, so that a test can compare them and their order at once. A trigger
// call names the object that owns the collider, which may be a child of the body, while a contact
// names otherObject. The height is that of the first contact point and stays -1 until there is a
// contact.
class Sensor : public Component, public CollisionListener {
 public:
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Owner().Name()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }
  void OnContactEnter(const Contact& contact) override {
    heard.push_back("contact " + contact.otherObject.Name());
    // Relies on a contact being reported with at least one point.
    height = contact.points.front().y;
  }
  std::vector<std::string> heard;
  float height = -1;
};

/// Hears the stays as well, which its base leaves to the defaults.
class StaySensor : public Sensor {
 public:
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  int stays = 0;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { physics.gravity = {0, -80, 0}; }

  // The size is set through the object's scale, with the collider left at its default of one unit
  // a side. There is no Body, so the box stands still as scenery until a test adds one.
  static Object& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    Object& box = Object::Spawn(name).SetPosition(position).SetLocalScale(size);
    box.Add<BoxCollider>().SetTrigger(trigger);
    return box;
  }
  // Centred half a unit down and one unit thick, so its top face lies at height 0 and resting
  // heights read directly as half sizes.
  static Object& Ground() { return Box("ground", {0, -0.5f, 0}, {400, 1, 20}); }

  Physics& physics = Use<Physics>();
};

// The blade stands upright on a pivot at the origin and swings down to the right through a quarter
// disc of trigger cubes. Its tip starts at 60 * 7 = 420 a second, or 8.4 a step, so cubes of one
// unit would be skipped if only its poses at the steps were tested.
TEST_F(PhysicsTest, AFastLongBladeTouchesEveryTriggerInItsArcAndStaysAboveThinGround) {
  Ground();
  std::vector<Handle<Sensor>> sensors;
  for (int x = 1; x < 60; x += 2) {
    for (int y = 1; x * x + y * y < 59 * 59; y += 2) {
      sensors.emplace_back(Box("cube", {x, y, 0}, Vec3{1}, true).Add<Sensor>());
    }
  }
  Object& blade = Object::Spawn("blade", {}, [](Object& root) {
    Body& body = root.Add<Body>(50);
    body.precise = true;
    body.freedom = InPlane;
    root.Add<Joint>();
    // The child is centred 30 up, so it reaches from the pivot to 60. The collider's offset of
    // -0.5, scaled by 0.8, shifts it 0.4 to the left and puts its leading face on the line through
    // the pivot: once the blade lies flat, that face is level with the ground's top at height 0.
    root.AddChild("edge", {0, 30, 0})
        .SetLocalScale({0.8f, 60, 0.2f})
        .Add<BoxCollider>(Vec3{1}, Vec3{-0.5f, 0, 0});
  });
  // Both speeds must agree with the pivot: turning at 7 about the origin, the blade's centre, 30
  // up, moves at 7 * 30 = 210. With only one of them set, the joint would have to make up the
  // difference.
  blade.Require<Body>().SetAngularVelocity({0, 0, -7});
  blade.Require<Body>().SetVelocity({7 * 30, 0, 0});

  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    // Checked after each frame, as a blade that sank into the ground and came back up would pass a
    // check at the end alone.
    ASSERT_GT(blade.ToWorld({0, 60, 0}).y, -0.7f) << frame;
  }
  EXPECT_LT(Distance(blade.ToWorld({0, 60, 0}), Vec3{60, 0, 0}), 0.2f);
  for (const auto& sensor : sensors) EXPECT_THAT(sensor->heard, testing::Contains("enter edge"));
}

TEST_F(PhysicsTest, AFallingBodyPassesATriggerAndComesToRestOnTheGround) {
  Ground();
  Sensor& zone = Box("zone", {0, 10, 0}, {4, 0.1f, 4}, true).Add<Sensor>();
  Object& ball = Object::Spawn("ball").SetPosition({0, 80, 0});
  // The collider sits on a child, scaled by 4 to a radius of 2: hence the zone hears "skin" rather
  // than "ball", and the ball rests at height 2.
  ball.AddChild("skin").SetLocalScale(4).Add<SphereCollider>();
  ball.Add<Body>();
  Sensor& sensor = ball.Add<Sensor>();
  // A disabled listener still hears its calls, as the expected list below shows.
  sensor.SetEnabled(false);
  RunSeconds(3);

  EXPECT_THAT(sensor.heard, ElementsAre("enter zone", "exit zone", "contact ground"));
  EXPECT_THAT(zone.heard, ElementsAre("enter skin", "exit skin"));
  EXPECT_NEAR(sensor.height, 0, 2.5f);
  EXPECT_NEAR(ball.Position().y, 2, 0.05f);
}

TEST_F(PhysicsTest, BodiesFallingFarApartEachPassTheTriggerUnderThem) {
  std::vector<Sensor*> zones;
  for (const float x : {-100.0f, 0.0f, 100.0f}) {
    // The ball's child takes the zone's name, so a call sent to the wrong zone would show up as a
    // wrong name.
    const std::string name = fmt::format("{}", x);
    zones.push_back(&Box(name, {x, 10, 0}, {4, 0.1f, 4}, true).Add<Sensor>());
    Object& ball = Object::Spawn("ball").SetPosition({x, 30, 0});
    ball.AddChild(name).SetLocalScale(2).Add<SphereCollider>();
    ball.Add<Body>();
  }
  RunSeconds(1);

  for (Sensor* zone : zones) {
    const std::string& name = zone->Owner().Name();
    EXPECT_THAT(zone->heard, ElementsAre("enter " + name, "exit " + name));
  }
}

TEST_F(PhysicsTest, ABodyFallingThroughADeepTiltedTriggerIsHeardToLeaveItOnceItIsClear) {
  // Deep enough that the ball's whole way lies within it for several steps in the middle; tilted so that
  // its bounds hold much that it does not.
  const Vec3 centre{0, 40, 0};
  const float half = 20, radius = 1;
  const Quat tilt = glm::angleAxis(glm::radians(45.0f), axis::Forward);
  Object& box = Box("zone", centre, Vec3{2 * half}, true);
  box.SetRotation(tilt);
  Sensor& zone = box.Add<Sensor>();
  // At x = 17 the tilted zone spans heights of only about 28.7 to 51.3, though its bounds reach
  // from 11.7 to 68.3. An exit judged by the bounds would come far too late.
  Object& ball = Object::Spawn("ball").SetPosition({17, 80, 0});
  ball.AddChild("skin").SetLocalScale(2 * radius).Add<SphereCollider>();
  ball.Add<Body>();
  const Shape zoneShape{{centre, tilt}, Vec3{half}, 0};

  std::optional<float> clearanceAtExit;
  // Runs for two seconds at most. If no exit comes, the optional stays empty and ASSERT_TRUE below
  // ends the test before it is read.
  for (int frame = 0; frame < 120 && !clearanceAtExit; ++frame) {
    RunFrames(1);
    if (zone.heard.size() == 2) clearanceAtExit = zoneShape.DistanceTo(ball.Position()) - radius;
  }
  EXPECT_THAT(zone.heard, ElementsAre("enter skin", "exit skin"));
  ASSERT_TRUE(clearanceAtExit);
  // Clear of it, by no more than a step of its fall.
  EXPECT_GT(*clearanceAtExit, 0);
  // Having fallen about 53, the ball moves at some 92 a second, or 1.8 a step, which 3 leaves room
  // for.
  EXPECT_LT(*clearanceAtExit, 3);
}

/// Hears a cube come and go, and keeps where it was then.
class Gate : public Component, public CollisionListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    heard.emplace_back("enter", other.WorldShape());
    // The entering step is already counted here, so one is taken off to leave the steps before it.
    // Entered at step 13 of 50, a gate is then owed 50 - 12 = 38 stays, the entering step's own
    // among them.
    stepsBeforeEnter = steps - 1;
  }
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard.emplace_back("exit", other.WorldShape()); }
  void OnPhysicsStep() override { ++steps; }
  std::vector<std::pair<std::string, Shape>> heard;
  int stays = 0, steps = 0, stepsBeforeEnter = 0;
};

// The flights share one scene, 100 apart along z so that none meets another's zone. What each gate
// heard is then checked against shapes built from the case, not against the zone's own collider.
TEST_F(PhysicsTest, AFlyingCubeIsHeardToEnterStayInAndLeaveAZoneAtTheStepsItDoes) {
  struct Case {
    const char* name;
    Vec3 zoneSize;
    Quat zoneTurn;
    Vec3 start, velocity;
    bool leaves;
    /// Whether it was still in the zone a step before its exit was heard.
    bool inAStepBeforeExit;
    /// Where the cube lies on its body.
    Vec3 onBody{0};
  };
  // Turned so that a corner of the zone points along x, where its bounds reach far beyond it.
  const Vec3 corner = glm::normalize(Vec3{1});
  const Quat cornerAlongX =
      glm::angleAxis(std::acos(corner.x), glm::normalize(glm::cross(corner, axis::Right)));
  // At 50 steps a second the cube at the thin zone moves 4 a step, from -2 to 2, so no step finds
  // it inside and yet both calls are due. The grazing cube keeps one side flush with the zone's
  // face at z = -1. In the last case the cube rides 4 ahead of its body and is clear of the zone
  // at x = 3.5, when the body's origin is only at -0.5.
  const Case cases[] = {
      {"out through a corner of a turned zone", Vec3{6}, cornerAlongX, {0, 0, 0}, {15, 0, 0}, true, true},
      {"through a thin zone within one step", {0.2f, 4, 4}, {}, {-10, 0, 0}, {200, 0, 0}, true, false},
      {"in the zone throughout", Vec3{20}, {}, {0, 0, 0}, {1, 0, 0}, false, false},
      {"sinking into a deep zone through its face", Vec3{6}, {}, {0, 5, 0}, {0, -6, 0}, false, false},
      {"grazing the zone's face from within", {6, 6, 2}, {}, {0, 0, -0.5f}, {2, 0, 0}, false, false},
      {"out of the zone while its body's origin is still in",
       Vec3{6},
       {},
       {-2.5f, 0, 0},
       {3, 0, 0},
       true,
       true,
       {4, 0, 0}},
  };
  physics.gravity = {0, 0, 0};
  std::vector<std::pair<Shape, Gate*>> zones;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Vec3 offset{0, 0, 100.0f * static_cast<float>(i)};
    Object& zone = Box("zone", offset, c.zoneSize, true);
    zone.SetRotation(c.zoneTurn);
    zones.emplace_back(Shape{{offset, c.zoneTurn}, c.zoneSize / 2.0f, 0}, &zone.Add<Gate>());
    Object& body = Object::Spawn("body").SetPosition(offset + c.start);
    body.AddChild("cube", c.onBody).Add<BoxCollider>();
    body.Add<Body>(1).SetVelocity(c.velocity);
  }
  RunSeconds(1);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const auto& [zoneShape, gate] = zones[i];
    std::vector<std::string> calls;
    for (const auto& [call, cube] : gate->heard) calls.push_back(call);
    if (c.leaves) {
      ASSERT_THAT(calls, ElementsAre("enter", "exit"));
      const Shape& atExit = gate->heard[1].second;
      Shape stepBefore = atExit;
      // Without gravity the velocity is constant, so taking off one step's travel gives the cube
      // as it was a step earlier.
      stepBefore.pose.position -= c.velocity * Clock::StepLength;
      EXPECT_FALSE(atExit.Overlaps(zoneShape));
      EXPECT_EQ(stepBefore.Overlaps(zoneShape), c.inAStepBeforeExit);
    } else {
      EXPECT_THAT(calls, ElementsAre("enter"));
      EXPECT_EQ(gate->stays, gate->steps - gate->stepsBeforeEnter);
    }
  }
}

TEST_F(PhysicsTest, EachListenerThatHearsStaysHearsEveryOneBesideOthersThatDoNot) {
  Ground();
  // With its centre half a unit up, the ball rests on the ground and inside its own zone from the
  // start. The zone's Sensor leaves stays to the default, so a listener that ignores them is on
  // the other side of the same touch.
  const auto ballIn = [&](const std::string& name, float x) -> Object& {
    Object& ball = Object::Spawn(name).SetPosition({x, 0.5f, 0});
    ball.Add<SphereCollider>();
    ball.Add<Body>(1);
    Box(name + " zone", {x, 1, 0}, Vec3{4}, true).Add<Sensor>();
    return ball;
  };
  const StaySensor& early = ballIn("ball", 0).Add<StaySensor>();
  Object& quiet = ballIn("quiet ball", 20);
  RunFrames(10);
  ASSERT_GT(early.stays, 0);

  // One that comes to a touch that nobody heard stay hears each stay from then on.
  const StaySensor& late = quiet.Add<StaySensor>();
  // Each ball is in one trigger, so counted from here over the same steps both counts must grow
  // alike.
  const int before = early.stays;
  RunFrames(10);
  EXPECT_GT(early.stays, before);
  EXPECT_EQ(late.stays, early.stays - before);
}

TEST_F(PhysicsTest, AListenerThatComesJustBeforeABodyLeavesAZoneWhereNoneHeardLeavingHearsIt) {
  /// Hears enters alone: once it has been told of a body leaving, leaving is known to be heard by nobody.
  class Greeter : public Component, public CollisionListener {
   public:
    void OnTriggerEnter(Collider& /*other*/) override { ++greeted; }
    int greeted = 0;
  };
  physics.gravity = {0, 0, 0};
  Object& zone = Box("zone", {}, Vec3{20}, true);
  const Greeter& greeter = zone.Add<Greeter>();
  Object& box = Box("box", {}, Vec3{1});
  box.Add<Body>();
  RunFrames(10);
  box.SetPosition({100, 0, 0});
  // Two frames last longer than one step, so at least one step sees the box in its new place.
  RunFrames(2);
  box.SetPosition({});
  RunFrames(10);
  ASSERT_EQ(greeter.greeted, 2);

  // Added while the box is already inside, it hears the exit alone: no enter is made up for it.
  const Sensor& late = zone.Add<Sensor>();
  box.SetPosition({100, 0, 0});
  RunFrames(2);
  EXPECT_THAT(late.heard, ElementsAre("exit box"));
}

TEST_F(PhysicsTest, AColliderMovedToAnotherBodyWithinAZoneIsHeardToStayByThatBodyFromThen) {
  physics.gravity = {0, 0, 0};
  Box("zone", {}, Vec3{20}, true);
  const auto carrier = [](const std::string& name, float x) -> StaySensor& {
    Object& object = Object::Spawn(name).SetPosition({x, 0, 0});
    object.Add<Body>();
    return object.Add<StaySensor>();
  };
  const StaySensor& first = carrier("first", -2);
  const StaySensor& second = carrier("second", 2);
  Object& cube = first.Owner().AddChild("cube");
  cube.Add<BoxCollider>();
  RunFrames(10);
  ASSERT_GT(first.stays, 0);

  const int stays = first.stays;
  // The zone keeps touching the same collider, so neither an exit for the first body nor an enter
  // for the second is due; only the receiver of the stays changes.
  cube.SetParent(second.Owner());
  RunFrames(10);
  EXPECT_EQ(first.stays, stays);
  EXPECT_GT(second.stays, 0);
  EXPECT_THAT(first.heard, ElementsAre("enter zone"));
  EXPECT_THAT(second.heard, testing::IsEmpty()) << "the cube stayed in the zone all along";
}

TEST_F(PhysicsTest, AZoneHearsTheCollidersThatABodyWhollyWithinItHasAtEachStep) {
  struct Case {
    const char* name;
    bool twoCubes;
    std::function<void(Object& body)> change;
    // The whole history of calls in order, those from before the change included.
    std::vector<std::string> heard;
  };
  // Taken off the body and out of the zone, a cube is still there to be heard leaving.
  const auto takeOut = [](Object& body, std::string_view cube) {
    // The zones reach only 10 from their centres, so height 50 is outside each of them.
    body.Child(cube).SetParent(nullptr).SetPosition({0, 50, 0});
  };
  // In the first case the old cube leaves and the new one arrives in the same gap between frames,
  // and the exit is expected first. In the last, the cube changes bodies without leaving the zone,
  // so nothing more is heard.
  const Case cases[] = {
      {"its cube put in place of another",
       false,
       [&](Object& body) {
         takeOut(body, "cube");
         body.AddChild("other cube").Add<BoxCollider>();
       },
       {"enter cube", "exit cube", "enter other cube"}},
      {"a second cube added beside it",
       false,
       [](Object& body) { body.AddChild("other cube").Add<BoxCollider>(); },
       {"enter cube", "enter other cube"}},
      {"one of two cubes taken away",
       true,
       [&](Object& body) { takeOut(body, "other cube"); },
       {"enter cube", "enter other cube", "exit other cube"}},
      {"its cube taken away",
       false,
       [&](Object& body) { takeOut(body, "cube"); },
       {"enter cube", "exit cube"}},
      {"its cube moved to a layer that the zone ignores",
       false,
       [](Object& body) { body.Child("cube").SetLayer(8); },
       {"enter cube", "exit cube"}},
      {"its cube given a body of its own",
       false,
       [](Object& body) { body.Child("cube").Add<Body>(); },
       {"enter cube"}},
  };
  physics.gravity = {0, 0, 0};
  physics.IgnoreLayerCollision(8, 0);
  std::vector<std::pair<Object*, Sensor*>> bodies;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Vec3 offset{0, 0, 100.0f * static_cast<float>(i)};
    Sensor& zone = Box("zone", offset, Vec3{20}, true).Add<Sensor>();
    Object& body = Object::Spawn("body").SetPosition(offset);
    body.Add<Body>(1);
    body.AddChild("cube").Add<BoxCollider>();
    if (cases[i].twoCubes) body.AddChild("other cube", {2, 0, 0}).Add<BoxCollider>();
    bodies.emplace_back(&body, &zone);
  }
  RunFrames(5);
  for (std::size_t i = 0; i < std::size(cases); ++i) cases[i].change(*bodies[i].first);
  RunFrames(5);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(bodies[i].second->heard, cases[i].heard);
  }
}

TEST_F(PhysicsTest, EachForceModeActsOnce) {
  // Expected speeds for a push of 100 along x on a mass of 4, with steps of 0.02 s: a force gives
  // 100 / 4 * 0.02 = 0.5, an impulse 100 / 4 = 25, an acceleration 100 * 0.02 = 2, and a velocity
  // change 100 itself.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                               {ForceMode::Impulse, 25},
                                               {ForceMode::Acceleration, 2},
                                               {ForceMode::VelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    Body& body = Object::Spawn("body").Add<Body>(4);
    body.freedom = InPlane;
    body.AddForce({100, 0, 100}, mode);
    // Twelve frames take ten steps; a force that went on acting at each of them would give 5
    // rather than 0.5.
    RunFrames(12);
    EXPECT_FLOAT_EQ(body.Velocity().x, speed);
    EXPECT_EQ(body.Owner().Position().z, 0);
  }
}

TEST_F(PhysicsTest, SpeedsReadSetOrCopiedBetweenStepsAreThoseThatTheLastStepLeft) {
  Object& box = Box("box", {0, 40, 0}, Vec3{1});
  Body& body = box.Add<Body>();
  body.SetVelocity({5, 0, 0});
  body.SetAngularVelocity({0, 0, 3});
  RunFrames(6);
  const Vec3 velocity = body.Velocity(), spin = body.AngularVelocity();
  EXPECT_LT(velocity.y, -5);
  EXPECT_GT(spin.z, 2.5f);

  const Body& copy = box.Copy().Require<Body>();
  EXPECT_EQ(copy.Velocity(), velocity);
  EXPECT_EQ(copy.AngularVelocity(), spin);
  // Moved away before the next step, or the two boxes in one place would push each other and spoil
  // the speeds checked below.
  copy.Owner().SetPosition({100, 40, 0});

  body.SetVelocity({0, 10, 0});
  EXPECT_EQ(body.AngularVelocity(), spin);
  // Five frames take four steps.
  RunFrames(5);
  // Gravity takes 80 * 0.02 = 1.6 a step, so 10 drops to 3.6.
  EXPECT_NEAR(body.Velocity().y, 10 - 4 * 80 * Clock::StepLength, 0.01f);
  body.SetKinematic(true);
  EXPECT_EQ(body.Velocity(), Vec3{0});
  EXPECT_EQ(body.AngularVelocity(), Vec3{0});
}

// What a body leaves behind when it goes is no part of those made after it.
TEST_F(PhysicsTest, BodiesThrownAfterOthersAreDestroyedMoveAsTheFirstDid) {
  // The boxes differ in size, mass and speed: the one at x = 100 has size 2, mass 3 and an upward
  // speed of 5. Anything carried over from an earlier body would then alter the motion.
  const auto throwBoxes = [] {
    std::vector<Body*> bodies;
    for (const float x : {0.0f, 100.0f, 200.0f}) {
      Body& body = Box("box", {x, 40, 0}, Vec3{1 + x / 100}).Add<Body>(1 + x / 50);
      body.SetVelocity({5, x / 20, 0});
      body.SetAngularVelocity({0, 1, 3});
      bodies.push_back(&body);
    }
    return bodies;
  };
  struct Motion {
    Vec3 position;
    Quat rotation;
    Vec3 velocity, spin;
    // Exact equality of each float: the second throw must repeat the first, not merely come close.
    bool operator==(const Motion&) const = default;
  };
  const auto motions = [](const std::vector<Body*>& bodies) {
    std::vector<Motion> all;
    for (const Body* body : bodies) {
      all.push_back(
          {body->Owner().Position(), body->Owner().Rotation(), body->Velocity(), body->AngularVelocity()});
    }
    return all;
  };
  const std::vector<Body*> first = throwBoxes();
  // Six frames take five steps.
  RunFrames(6);
  const std::vector<Motion> firstMotions = motions(first);
  for (Body* body : first) body->Owner().Destroy();
  // Five whole steps again, so the second throw starts at the same point between frame and step as
  // the first; otherwise the shown poses would differ.
  RunFrames(6);
  const std::vector<Body*> then = throwBoxes();
  RunFrames(6);
  EXPECT_TRUE(motions(then) == firstMotions);
}

TEST_F(PhysicsTest, AFreedomSetInFlightHoldsThroughTheLanding) {
  Ground();
  Object& box = Box("box", {0, 4, 0}, Vec3{1});
  box.SetRotation(Euler(30, 20, 10));
  Body& body = box.Add<Body>();
  RunFrames(6);
  body.freedom = InPlane;
  RunFrames(1);
  const Quat turned = box.Rotation();
  // Tilted, it lands on a corner, and the ground would push it along z and tip it about x and y.
  RunSeconds(2);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.5f);
  EXPECT_NEAR(box.Position().z, 0, 1e-5f);
  // The turn made since then: for unit quaternions the conjugate is the inverse. Its x and y parts
  // are zero only if the box turned about z alone.
  const Quat turn = box.Rotation() * glm::conjugate(turned);
  EXPECT_NEAR(turn.x, 0, 1e-4f);
  EXPECT_NEAR(turn.y, 0, 1e-4f);
}

TEST_F(PhysicsTest, ABodyRestingOnTheGroundTakesTheSizeItIsGivenAtTheNextStep) {
  Ground();
  Object& holder = Object::Spawn("holder").SetLocalScale(3);
  // Grown from 1 to 3 about its centre at 0.5, the box reaches 1 below the ground's top and must
  // be pushed up to rest at 1.5. The second resizing passes through a smaller size with no step
  // between, and the third works through a parent's scale rather than the box's own.
  const std::vector<std::pair<std::string, std::function<void(Object&)>>> resizings = {
      {"grown", [](Object& box) { box.SetLocalScale(3); }},
      {"shrunk and grown again", [](Object& box) { box.SetLocalScale(0.5f).SetLocalScale(2); }},
      {"grown by a parent that it then leaves",
       [&](Object& box) { box.SetParent(holder, Keep::LocalPlace).SetParent({}); }},
  };
  for (const auto& [what, resize] : resizings) {
    SCOPED_TRACE(what);
    Object& box = Box("box", {0, 0.5f, 0}, Vec3{1});
    box.Add<Body>();
    RunSeconds(0.5f);
    ASSERT_NEAR(box.Position().y, 0.5f, 0.05f);
    resize(box);
    RunSeconds(1);
    EXPECT_NEAR(box.Position().y, box.LocalScale().y / 2, 0.05f);
    // Gone before the next case puts its box in the same spot.
    box.Destroy();
    RunFrames(1);
  }
}

TEST_F(PhysicsTest, FramesShowEvenMotionAndAPlacedBodyStaysPlaced) {
  Body& body = Box("box", Vec3{0}, Vec3{1}).Add<Body>();
  body.useGravity = false;
  body.SetVelocity({60, 0, 0});
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body.Owner().Position().x;
    RunFrames(1);
    // At 60 a second a frame covers 1, while the body advances 1.2 at each step and one frame in
    // six takes no step. Showing the stepped pose as it is would give jumps of 1.2 and 0.
    EXPECT_NEAR(body.Owner().Position().x - before, 1, 1e-3f);
  }
  // The body is placed from below x = 20 straight to 200, past this zone. Being placed is no
  // flight through what lies between, so nothing may be heard.
  Sensor& between = Box("between", {100, 0, 0}, Vec3{5}, true).Add<Sensor>();
  body.SetVelocity(Vec3{0});
  body.Owner().SetPosition({200, 0, 0});
  RunFrames(3);
  EXPECT_EQ(body.Owner().Position().x, 200);
  EXPECT_THAT(between.heard, testing::IsEmpty());
}

// Bodies are shown several at a time: whatever becomes of some, each of the others keeps its own even motion.
TEST_F(PhysicsTest, EachBodyShownBesideOthersKeepsItsOwnMotionWhateverBecomesOfThem) {
  std::vector<Body*> bodies;
  for (int i = 0; i < 7; ++i) {
    Body& body = Box(fmt::format("box {}", i), {0, 0, 3.0f * i}, Vec3{1}).Add<Body>();
    body.useGravity = false;
    body.SetVelocity({60.0f * (i + 1), 0, 0});
    bodies.push_back(&body);
  }
  RunFrames(3);
  // One gone, one stopped, one placed by the game, and four left alone among them.
  std::exchange(bodies[0], nullptr)->Owner().Destroy();
  bodies[1]->SetKinematic(true);
  bodies[2]->SetVelocity(Vec3{0});
  bodies[2]->Owner().SetPosition({500, 0, 6});
  const float stopped = bodies[1]->Owner().Position().x;
  for (int frame = 0; frame < 12; ++frame) {
    std::vector<float> before;
    // Starts past the three disturbed bodies, hence the i - 3 below. Body i flies at 60 * (i + 1),
    // which is i + 1 a frame, so one given a neighbour's motion would be off by 1.
    for (std::size_t i = 3; i < bodies.size(); ++i) before.push_back(bodies[i]->Owner().Position().x);
    RunFrames(1);
    EXPECT_EQ(bodies[1]->Owner().Position().x, stopped);
    EXPECT_EQ(bodies[2]->Owner().Position().x, 500);
    for (std::size_t i = 3; i < bodies.size(); ++i) {
      EXPECT_NEAR(bodies[i]->Owner().Position().x - before[i - 3], i + 1.0f, 1e-3f) << "box " << i;
    }
  }
}

// Any write that leaves the object otherwise than the body left it counts as the game placing it, even one
// that puts it back as it was shown or changes no more than the sign of a zero: the body goes on from the
// shown pose, and so falls behind one that was left alone.
TEST_F(PhysicsTest, ABodyGoesOnFromWhereItWasShownOnceTheGamePlacesItOrGivesItAParent) {
  Object& holder = Object::Spawn("holder");
  const std::vector<std::pair<std::string, std::function<void(Object&)>>> placings = {
      {"moved and put back",
       [](Object& box) {
         // In a chained call the first SetPosition runs before the second one's argument is
         // evaluated, as the language has required since C++17. The box thus goes up 9 and back
         // down 9.
         box.SetPosition(box.Position() + Vec3{0, 9, 0}).SetPosition(box.Position() - Vec3{0, 9, 0});
       }},
      {"a zero turned negative",
       [](Object& box) {
         // A plain comparison of values would miss this write, as -0.0f == 0.0f.
         box.SetLocalRotation({1, -0.0f, 0, 0});
       }},
      {"given a parent", [&](Object& box) { box.SetParent(holder, Keep::LocalPlace); }},
      {"given a parent and made a root again", [&](Object& box) { box.SetParent(holder).SetParent({}); }},
  };
  for (const auto& [what, place] : placings) {
    SCOPED_TRACE(what);
    Body& left = Box("left alone", {0, 0, 0}, Vec3{1}).Add<Body>();
    Body& placed = Box("placed", {0, 0, 10}, Vec3{1}).Add<Body>();
    for (Body* body : {&left, &placed}) {
      body->useGravity = false;
      body->SetVelocity({60, 0, 0});
    }
    // Half way between two steps, shown 0.6 short of the true pose.
    RunFrames(3);
    ASSERT_EQ(placed.Owner().Position().x, left.Owner().Position().x);
    place(placed.Owner());
    RunFrames(2);
    EXPECT_NEAR(left.Owner().Position().x - placed.Owner().Position().x, 0.6f, 1e-3f);
    for (Body* body : {&left, &placed}) body->Owner().Destroy();
    // Six frames in all, five steps: the next case begins as this one did.
    RunFrames(1);
  }
}

// A body that is kinematic when a frame is shown is moved by its object: it stays where it was shown, and is
// not put back to its true pose for the next step. Made dynamic again before then, it goes on as before.
TEST_F(PhysicsTest, ABodyMadeKinematicBetweenStepsStaysWhereItWasShown) {
  for (const bool dynamicAgain : {false, true}) {
    SCOPED_TRACE(dynamicAgain ? "made kinematic and dynamic again" : "made kinematic");
    Body& body = Box("box", Vec3{0}, Vec3{1}).Add<Body>();
    body.useGravity = false;
    body.SetVelocity({60, 0, 0});
    // Half way between two steps, shown 0.6 short of the true pose.
    RunFrames(3);
    const float shown = body.Owner().Position().x;
    // This also clears the velocity, so a body made dynamic again moves only the 0.6 from its
    // shown pose to its true one.
    body.SetKinematic(true);
    if (dynamicAgain) body.SetKinematic(false);
    RunFrames(2);
    // Either way it has stopped.
    EXPECT_NEAR(body.Owner().Position().x, dynamicAgain ? shown + 0.6f : shown, 1e-3f);
    body.Owner().Destroy();
    RunFrames(1);
  }
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeitherStopNorReport) {
  physics.IgnoreLayerCollision(8, 3);
  Ground().SetLayer(3);
  Box("zone", {0, 2, 0}, Vec3{1}, true).SetLayer(3);
  Object& box = Box("box", {0, 4, 0}, Vec3{1}).SetLayer(8);
  box.Add<Body>();
  Sensor& sensor = box.Add<Sensor>();
  RunSeconds(1);
  // Unhindered, it falls about 40 in a second, from 4 to some -36; the ground would have held it
  // near 0.5.
  EXPECT_LT(box.Position().y, -10);
  EXPECT_THAT(sensor.heard, testing::IsEmpty());
}

TEST_F(PhysicsTest, LayersIgnoredOnceBothAreInTheWorldPassThroughEachOther) {
  Ground().SetLayer(3);
  Object& box = Box("box", {0, 4, 0}, Vec3{1}).SetLayer(8);
  box.Add<Body>();
  // Five steps, a drop of about half a unit: both are in the world, and still apart, when the rule
  // changes.
  RunSeconds(0.1);
  physics.IgnoreLayerCollision(8, 3);
  RunSeconds(2);
  EXPECT_LT(box.Position().y, -10);
}

TEST_F(PhysicsTest, AStandingTriggerIsMetOrPassedByTheLayerItIsMovedTo) {
  physics.IgnoreLayerCollision(8, 3);
  Ground();
  Object& met = Box("met", {0, 10, 0}, {4, 0.1f, 4}, true).SetLayer(3);
  Object& passed = Box("passed", {0, 20, 0}, {4, 0.1f, 4}, true);
  // Puts both triggers into the world on their first layers, so that what follows is a change and
  // not a first setting.
  RunFrames(1);
  met.SetLayer(0);
  passed.SetLayer(3);
  Object& box = Box("box", {0, 40, 0}, Vec3{1}).SetLayer(8);
  box.Add<Body>();
  Sensor& sensor = box.Add<Sensor>();
  RunSeconds(2);
  EXPECT_THAT(sensor.heard, ElementsAre("enter met", "exit met", "contact ground"));
}

TEST_F(PhysicsTest, ABodyPutOnAnotherLayerMeetsTheTriggersOfThatLayer) {
  physics.IgnoreLayerCollision(8, 3);
  Box("zone", {0, 10, 0}, {4, 0.1f, 4}, true).SetLayer(3);
  Object& box = Box("box", {0, 40, 0}, Vec3{1}).SetLayer(8);
  box.Add<Body>();
  Sensor& sensor = box.Add<Sensor>();
  RunFrames(5);
  // After four steps the box has dropped only about 0.3, so it is still far above the zone when
  // its layer changes.
  box.SetLayer(0);
  RunSeconds(1.5);
  EXPECT_THAT(sensor.heard, ElementsAre("enter zone", "exit zone"));
}

TEST_F(PhysicsTest, ATriggerOnAMovingBodyMeetsOnlyTheCollidersOnLayersThatItMeets) {
  physics.IgnoreLayerCollision(8, 3);
  const auto floating = [](const std::string& name, float x, int layer) -> Object& {
    Object& box = Box(name, {x, 0, 0}, Vec3{1}).SetLayer(layer);
    box.Add<Body>().useGravity = false;
    return box;
  };
  floating("met", 0, 0);
  floating("ignored", 5, 3);
  // One body with colliders on two layers: the box on layer 3 is ignored while the lid is heard,
  // so the choice is made for each collider and not for the whole body.
  floating("mixed", 10, 3).AddChild("lid").Add<BoxCollider>();
  Object& sweeper = Box("sweeper", {-10, 0, 0}, Vec3{1}, true).SetLayer(8);
  Body& carrier = sweeper.Add<Body>();
  carrier.useGravity = false;
  carrier.SetVelocity({100, 0, 0});
  Sensor& sensor = sweeper.Add<Sensor>();
  RunSeconds(0.5);
  EXPECT_THAT(sensor.heard, ElementsAre("enter met", "exit met", "enter lid", "exit lid"));
}

TEST_F(PhysicsTest, OnlyTheLayersOfAMaskCanBeSetOrIgnored) {
  Object& box = Box("box", {0, 4, 0}, Vec3{1}).SetLayer(Object::LayerCount - 1);
  for (const int layer : {-1, Object::LayerCount, 40}) {
    EXPECT_THROW(box.SetLayer(layer), std::out_of_range) << layer;
    EXPECT_THROW(physics.IgnoreLayerCollision(0, layer), std::out_of_range) << layer;
  }
  // The refused calls left the layer as it was.
  EXPECT_EQ(box.Layer(), Object::LayerCount - 1);
  physics.IgnoreLayerCollision(box.Layer(), 0);
  EXPECT_FALSE(physics.LayersMeet(box.Layer(), 0));
  EXPECT_TRUE(physics.LayersMeet(box.Layer(), 1));
}

TEST_F(PhysicsTest, RaysHitTriggersButSkipLayerTwoAndWhatTheyStartIn) {
  Ground();
  Box("around", {0, 20, 0}, Vec3{4});
  Box("hidden", {0, 15, 0}, Vec3{2}).SetLayer(Physics::NoRayLayer);
  Object& zone = Object::Spawn("zone").SetPosition({0, 10, 0});
  // With a radius of 1 and a height of 4, caps included, the capsule tops out at 10 + 2 = 12, so
  // the ray from 20 travels 8.
  zone.Add<CapsuleCollider>(1, 4).SetTrigger();
  const Ray down{{0, 20, 0}, axis::Down};
  EXPECT_NEAR(physics.Raycast(down)->distance, 8, 0.01f);
  // No frame runs between this move and the cast: a collider without a body follows its object at
  // once.
  zone.SetPosition({5, 10, 0});
  EXPECT_EQ(physics.Raycast(down)->collider->Owner().Name(), "ground");
  // The ray leaves the box it started in through the top, and that is no hit either.
  EXPECT_FALSE(physics.Raycast({{0, 20, 0}, axis::Up}));
}

// A body places its colliders, which hear nothing of their object's moves while it does; once the body is
// gone, its collider is scenery that follows the object again.
TEST_F(PhysicsTest, AColliderThatOutlivesItsBodyFollowsItsObjectAgain) {
  Object& crate = Box("crate", {0, 5, 0}, Vec3{2});
  Body& body = crate.Add<Body>();
  body.SetKinematic(true);
  RunFrames(2);
  body.Destroy();
  RunFrames(1);
  const Ray down{{0, 20, 0}, axis::Down};
  ASSERT_TRUE(physics.Raycast(down));
  // No frame passes before the casts, so the collider must follow this move at once.
  crate.SetPosition({30, 5, 0});
  EXPECT_FALSE(physics.Raycast(down));
  EXPECT_TRUE(physics.Raycast({{30, 20, 0}, axis::Down}));
}

TEST_F(PhysicsTest, RaysFindABodyOnlyOnTheLayersThatTheyAskFor) {
  Object& crate = Box("crate", {0, 5, 0}, Vec3{2});
  crate.AddChild("lid", {0, 1, 0}).SetLayer(6).Add<BoxCollider>();
  crate.Add<Body>().SetKinematic(true);
  const Ray down{{0, 20, 0}, axis::Down};
  const auto hit = [&](int layer) {
    // The mask holds the one bit of the layer asked for, so colliders on other layers are looked
    // through.
    const auto found = physics.Raycast(down, LayerMask{1} << layer);
    return found ? found->collider->Owner().Name() : "nothing";
  };
  EXPECT_EQ(hit(3), "nothing");
  EXPECT_EQ(hit(6), "lid");
  crate.SetLayer(3);
  // Both are now on layer 3, and the lid, 2 above the crate's centre, is the first that the ray
  // meets.
  crate.Child("lid").SetLayer(3);
  EXPECT_EQ(hit(3), "lid");
  EXPECT_EQ(hit(6), "nothing");
  crate.Child("lid").Destroy();
  RunFrames(1);
  EXPECT_EQ(hit(3), "crate");
  // From here the crate has a collider but no body, and its new layer must count all the same.
  crate.Require<Body>().Destroy();
  crate.SetLayer(6);
  RunFrames(1);
  EXPECT_EQ(hit(6), "crate");
  EXPECT_EQ(hit(3), "nothing");
}

TEST_F(PhysicsTest, AChainHoldsTogetherUntilALinkIsDestroyed) {
  Body& upper = Box("upper", {2, 0, 0}, {4, 1, 1}).Add<Body>();
  Body& lower = Box("lower", {6, 0, 0}, {4, 1, 1}).Add<Body>();
  // Given no other body, this joint holds the upper link to a fixed place; the lower link hangs
  // from the upper.
  upper.Owner().Add<Joint>(nullptr, Vec3{-0.5f, 0, 0});
  lower.Owner().Add<Joint>(upper, Vec3{-0.5f, 0, 0});
  RunSeconds(0.5);
  EXPECT_LT(lower.Owner().Position().y, -2);
  // Drawn out straight, the lower link's centre is 6 from the origin, so 6.5 allows the joints
  // half a unit of give.
  EXPECT_LT(glm::length(lower.Owner().Position()), 6.5f);
  upper.Owner().Destroy();
  RunSeconds(1);
  // Set free, it falls some 40 in a second, whereas a chain that still held would keep it within
  // 6.5.
  EXPECT_LT(lower.Owner().Position().y, -20);
}

}  // namespace
}  // namespace engine
