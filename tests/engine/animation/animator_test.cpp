/*
 * Builds a small rig, plays clips and state machines on it for measured spans of time, and checks
 * the poses, events and states that result. Animate() spawns a new rig at each call and points
 * root, arm and lamp at it, so later checks in a test read the newest one. The expected heights
 * come from linear lifts: the share of the clip's time that has passed, times its height.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Gives the clips a field to write, a setter to call with a value and a method to call from an
// event.
struct Lamp : Component {
  void Blink(int id) { blinks.push_back(id); }
  void SetColor(Color value) { color = value; }

  float brightness = 0.5f;
  Color color;
  std::vector<int> blinks;
};

class AnimatorTest : public EngineTest {
 protected:
  /// An object with a lamp and the child "Arm" at x = 10.
  Animator& Animate(StateMachine machine, AnimationTime timing = AnimationTime::Scaled) {
    // The Animator is added last, when the arm and the lamp that its tracks use are already there.
    root = Object::Spawn("Rig", {}, [&](Object& rig) {
      arm = rig.AddChild("Arm", {10, 0, 0});
      lamp = rig.Add<Lamp>();
      rig.Add<Animator>(machine, timing);
    });
    return root->Require<Animator>();
  }
  static Clip Lift(float height, float seconds = 1) {
    // The keys are offsets from the arm's rest position: half way through Lift(4) the arm is at
    // (10, 2, 0), not at (0, 2, 0).
    return Clip().Move("Arm", {{0, {0, 0, 0}}, {seconds, {0, height, 0}, Ease::Linear}});
  }
  float Height() const { return arm->LocalPosition().y; }

  Handle<Object> root, arm;
  Handle<Lamp> lamp;
};

TEST(Easing, HasNoJumpsExceptTheStep) {
  for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::InBack, Ease::OutBack,
                    Ease::OutElastic, Ease::OutBounce}) {
    // The points lie 0.001 apart, so the limit of 0.02 allows a slope of 20. That leaves room for
    // the steep swings of the elastic ease, yet a real jump fails.
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f)
          << static_cast<int>(ease) << " " << i;
    }
  }
}

TEST_F(AnimatorTest, PosesAtOnceAndPlaysEveryKindOfTrack) {
  Animate(
      Lift(4)
          .Scale("", {{0, 0}, {1, 2, Ease::Linear}})
          .Value("", &Lamp::brightness, {{0, 0}, {1, 1}})
          .Value("", &Lamp::SetColor, {{0, Black}, {1, White}})
          .Drive("Arm", [](Object& target, float layer) { target.SetLayer(int(layer)); }, {{0, 0}, {1, 5}})
          .Active("Arm", {{0, true}, {0.75f, false}}));
  // No frame has run yet, so the first key's scale of 0 must have been applied as the animator was
  // added.
  EXPECT_EQ(root->LocalScale().x, 0);

  // Half way, the lift stands at 2 of 4 and the colour midway between black and white. The arm is
  // still active, as its next key comes at 0.75.
  RunSeconds(0.5);
  EXPECT_NEAR(Distance(arm->LocalPosition(), Vec3(10, 2, 0)), 0, 1e-3f);
  EXPECT_NEAR(lamp->color.g, 0.5f, 1e-3f);
  EXPECT_TRUE(arm->IsActive());

  // Now at 1.5 seconds, past the clip's end at 1, so the tracks must stand exactly on their last
  // keys.
  RunSeconds(1);
  EXPECT_EQ(lamp->brightness, 1);
  EXPECT_EQ(arm->Layer(), 5);
  EXPECT_FALSE(arm->IsActive());

  root->SetLocalScale(7);
  RunFrames(2);
  EXPECT_EQ(root->LocalScale().x, 7) << "a clip that has ended lets go";
}

TEST_F(AnimatorTest, RaisesEachEventOncePerPass) {
  // The calls are written out of order in time, and their ids give the order in which they are
  // due. Those at 0 and 1 lie on the clip's very ends, where an event is easily missed or raised
  // twice.
  const Clip blinks =
      Clip().Call(1, "", &Lamp::Blink, 3).Call(0, "", &Lamp::Blink, 1).Call(0.5f, "", &Lamp::Blink, 2);
  Animate(blinks);
  RunSeconds(3);
  EXPECT_THAT(lamp->blinks, testing::ElementsAre(1, 2, 3));

  Animate(Clip(blinks).Looping());
  // Two whole passes and a quarter of the third: 1, 2, 3 twice, then the 1 at the start of the
  // third. Its 2 would be due at 2.5 seconds.
  RunSeconds(2.25);
  EXPECT_THAT(lamp->blinks, testing::ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsOwnObject) {
  // Both events are due at the same moment. The first turns the object off, and the second must
  // then no longer reach the lamp.
  Animate(Clip().Call(0.1f, "", [](Object& self) { self.SetActive(false); }).Call(0.1f, "", &Lamp::Blink, 1));
  RunSeconds(1);
  EXPECT_THAT(lamp->blinks, testing::IsEmpty());
}

TEST_F(AnimatorTest, FollowsTriggersParametersAndClipEnds) {
  // Hop returns to the first state when its half-second clip ends. High can be entered from
  // whichever state is current, and is left with a fade of one second.
  Animator& animator =
      Animate(StateMachine()
                  .OnThenBack("Hop", Lift(2, 0.5f))
                  .State("High", Lift(8, 0.1f))
                  .Go(StateMachine::Any, "High", {.parameter = "Level", .above = 1})
                  .Go("High", StateMachine::First, {.parameter = "Level", .equals = 0, .fade = 1}));
  animator.SetTrigger("Hop");
  RunSeconds(0.25);
  EXPECT_NEAR(Height(), 1, 1e-3f);
  RunSeconds(0.5);
  EXPECT_EQ(animator.StateName(), StateMachine::First);
  EXPECT_EQ(Height(), 0);

  // The value 2 is above 1, so High is entered, and its clip of 0.1 seconds has long ended at 8
  // when the height is read.
  animator.SetInteger("Level", 2);
  RunSeconds(0.5);
  EXPECT_EQ(Height(), 8);
  animator.SetInteger("Level", 0);
  RunSeconds(0.5);
  EXPECT_NEAR(Height(), 4, 0.01f) << "half way through the fade";
  RunSeconds(1);
  EXPECT_EQ(Height(), 0);

  EXPECT_TRUE(animator.HasParameter("Hop"));
  EXPECT_FALSE(animator.HasParameter("Hide"));
  // Setting a parameter that the machine lacks does not throw; it reports an error that names it.
  animator.SetTrigger("Hide");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Hide")));
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingStartsAfresh) {
  Animator& animator = Animate(StateMachine().On("Lift", Lift(4)));
  animator.SetTrigger("Lift");
  RunSeconds(0.25);
  // The clip stands still for this second and then goes on from where it was: 0.25 and 0.25
  // seconds of Lift(4) make 2.
  animator.SetEnabled(false);
  RunSeconds(1);
  animator.SetEnabled(true);
  RunSeconds(0.25);
  EXPECT_NEAR(Height(), 2, 1e-3f);

  root->SetActive(false);
  // A trigger set while the object is inactive is forgotten when it starts afresh. The arm is back
  // at rest at once, and a quarter of a second later it still has not moved.
  animator.SetTrigger("Lift");
  root->SetActive(true);
  EXPECT_EQ(Height(), 0);
  RunSeconds(0.25);
  EXPECT_EQ(Height(), 0);
}

TEST_F(AnimatorTest, ACopyMadeMidClipAnimatesItsOwnTreeFromTheTrueRestPose) {
  Animate(Lift(4));
  RunSeconds(0.5);
  // The arm is at 2 when it is copied. The copy starts its clip anew and reaches 1 after a quarter
  // of a second; had it taken the raised arm for its rest pose, it would reach 3, as the original
  // does.
  Object& copy = root->Copy();
  RunSeconds(0.25);
  EXPECT_NEAR(copy.Child("Arm").LocalPosition().y, 1, 1e-3f);
  EXPECT_NEAR(Height(), 3, 1e-3f);
}

TEST_F(AnimatorTest, KeepsTheTimeThatItIsGiven) {
  Animate(Lift(1), AnimationTime::PhysicsStep).speed = 2;
  RunFrames(10);
  // At speed 2 the height is twice the time of the physics steps taken so far, not twice the time
  // of the ten frames.
  EXPECT_NEAR(Height(), 2 * Clock::StepLength * Use<Clock>().Step(), 1e-4f);

  // With game time standing still, the scaled clip must not move, while the unscaled one gets half
  // way.
  Use<Clock>().SetTimeScale(0);
  for (auto [timing, height] : {std::pair{AnimationTime::Scaled, 0.f}, {AnimationTime::Unscaled, 0.5f}}) {
    Animate(Lift(1), timing);
    RunSeconds(0.5);
    EXPECT_NEAR(Height(), height, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
