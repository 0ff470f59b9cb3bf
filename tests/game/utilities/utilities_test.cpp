/*
 * Tries the small helpers one by one through the engine state that they change: tree walks, timed
 * waits, rotation, hinge poses, panel layout, dragging, tablet detection and number formatting.
 * Where the result depends on the screen, the test sets the device's screen first. Frames and
 * seconds are run explicitly between a change and the check of its effect.
 */
#include "content/kit/kit.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/utilities/drag_handler.h"
#include "game/utilities/game_object_rotator.h"
#include "game/utilities/hinge_joint_fix.h"
#include "game/utilities/screen_safe_area.h"
#include "game/utilities/small_helpers.h"
#include "game/utilities/tree_walks.h"
#include "game/utilities/wait_until_for_seconds.h"
#include "game/utilities/waiting_view.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class UtilitiesTest : public EngineTest {
 protected:
  static Object& NewCanvas() { return Canvas::AddTo(Object::Spawn("Canvas")).Owner(); }
};

TEST_F(UtilitiesTest, WalksGoLevelByLevel) {
  Object& root = Object::Spawn("root");
  Object &off = root.AddChild("off").SetActive(false), &belowOff = off.AddChild("below off");
  Object& on = root.AddChild("on");
  for (Object* object : {&root, &belowOff, &on}) object->Add<HingeJointFix>();
  using Found = Handle<Object>;
  // The root comes first, then its children, then theirs, with inactive objects included.
  EXPECT_THAT(ChildObjectsFinder::FindDeepChildren(root),
              ElementsAre(Found(root), Found(off), Found(on), Found(belowOff)));
  // The component walk differs: "below off" has the component but hangs under an inactive object,
  // so it is left out.
  EXPECT_THAT(FinderDeepChildren::FindDeepChild<HingeJointFix>(root),
              ElementsAre(root.Get<HingeJointFix>(), on.Get<HingeJointFix>()));
}

TEST_F(UtilitiesTest, AWaitEndsOnItsFirstTrueConditionOrItsTime) {
  WaitingView& view = Object::Spawn("GameManager").Add<WaitingMonoBehaviour>();
  const auto yes = [] { return true; };
  const auto no = [] { return false; };
  // The second and third conditions both hold, and the earlier one is reported, counted from one.
  WaitUntilForSeconds second(5, {no, yes, yes}), never(5, {no});
  view.StartRoutine(second.Run());
  view.StartRoutine(never.Run());
  // No frame has run yet, so the conditions must be tested as soon as the routine starts.
  EXPECT_EQ(second.Reason(), ExhaustionReason::Predicate2);
  // The two waits straddle the limit: 4.9 seconds is short of 5, and 5.1 is past it.
  RunSeconds(4.9);
  EXPECT_EQ(never.Reason(), ExhaustionReason::NotExhausted);
  RunSeconds(0.2);
  EXPECT_EQ(never.Reason(), ExhaustionReason::Time);
}

TEST_F(UtilitiesTest, TheRotatorTurnsOnlyWhatIsOnAndRegistered) {
  GameObjectRotatorImpl rotator;
  Object &turning = Object::Spawn("a"), &off = Object::Spawn("b").SetActive(false),
         &removed = Object::Spawn("c");
  Object& destroyed = Object::Spawn("d");
  // The object to be destroyed is registered first, so a dead entry that stopped the loop would
  // leave "a" unturned.
  for (Object* object : {&destroyed, &turning, &off}) rotator.Add(*object, {0, 60, 0});
  rotator.Remove(rotator.Add(removed, {0, 60, 0}));
  destroyed.Destroy();
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    // The rotator is not a component of any object here, so the test drives it once a frame.
    // Thirty frames are half a second, and 60 degrees a second then makes 30.
    rotator.Update();
  }
  EXPECT_NEAR(EulerAngles(turning.Rotation()).y, 30, 0.01f);
  EXPECT_EQ(off.Rotation(), NoRotation);
  EXPECT_EQ(removed.Rotation(), NoRotation);
}

TEST_F(UtilitiesTest, AHingedObjectWakesInItsFirstPoseAndThenResumes) {
  Object& door = Object::Spawn("Door").SetLocalPosition({1, 0, 0});
  door.Add<HingeJointFix>();
  // The component was added at x = 1, and that is the pose to wake in. The later x = 5 must not be
  // lost: it returns after one frame.
  door.SetLocalPosition({5, 0, 0}).SetActive(false).SetActive(true);
  EXPECT_EQ(door.LocalPosition().x, 1);
  RunFrames(1);
  EXPECT_EQ(door.LocalPosition().x, 5);
}

TEST_F(UtilitiesTest, APanelKeepsToTheSafeEdgesThatItAsksFor) {
  Use<Device>().SetScreen({.width = 1080, .height = 2400, .safeArea = {0, 80, 1080, 2240}});
  // Built switched off, so that safeTop is already set when the component wakes.
  const ui::Node panel = ui::Group(NewCanvas(), "Panel").Filling().Off();
  panel->Add<ScreenSafeArea>().safeTop = false;
  panel->SetActive(true);
  // The safe area starts 80 pixels up, 80 / 2400 = 0.0333. Another 80 are unsafe at the top, but
  // that edge was not asked for, so the anchor stays at 1 and the height is 2400 - 80 = 2320.
  EXPECT_NEAR(panel.Frame().AnchorMin().y, 0.0333f, 0.0001f);
  EXPECT_EQ(panel.Frame().AnchorMax().y, 1);
  EXPECT_NEAR(panel.Size().y, 2320, 0.01f);
}

TEST_F(UtilitiesTest, ADraggedPanelFollowsTheFingerAndStaysInItsCanvas) {
  Use<Device>().SetScreen({.width = 1080, .height = 1920});
  const ui::Node panel = ui::Group(NewCanvas(), "Panel", {200, 100});
  panel->Add<Image>().catchesPointer = true;
  panel->Add<DragHandlerMonoBehaviour>();
  const auto dragTo = [&](Vec2 pixel) {
    Use<Pointer>().Move(pixel);
    RunFrames(1);
    return glm::round(Vec2(panel->LocalPosition()));
  };
  // The finger takes the panel 20 pixels right of its centre, and that grip must be kept without a
  // jump. Pixels count downwards and positions upwards, so going from 960 to 900 raises the panel
  // by 60.
  Use<Pointer>().Press({560, 960});
  EXPECT_EQ(dragTo({660, 900}), Vec2(100, 60));
  // The finger asks for (519, 960), but half the canvas less half the panel leaves 540 - 100 = 440
  // and 960 - 50 = 910.
  EXPECT_EQ(dragTo({1079, 0}), Vec2(440, 910));
  // Back at the point of the press the panel is back at zero, so the part cut off at the edge has
  // not piled up.
  EXPECT_EQ(dragTo({560, 960}), Vec2(0, 0));
  EXPECT_EQ(dragTo({0, 1919}), Vec2(-440, -910));
}

TEST_F(UtilitiesTest, TabletsAreSquarishAndLarge) {
  for (const auto& [screen, isTablet] : {std::pair{ScreenInfo{1600, 2560, 320}, true},
                                         {ScreenInfo{1080, 2400, 300}, false},
                                         {ScreenInfo{1080, 1920, 400}, false}}) {
    Use<Device>().SetScreen(screen);
    EXPECT_EQ(PlatformUtils::IsAndroidTablet(), isTablet) << screen.height;
  }
}

TEST_F(UtilitiesTest, NumbersAreGroupedInThrees) {
  // The sign is not a digit to be grouped, so -999 gets no space. INT_MIN has no positive
  // counterpart in an int, so simply negating it would overflow.
  for (const auto& [number, text] : {std::pair{0, "0"},
                                     {-999, "-999"},
                                     {-1234, "-1 234"},
                                     {100000, "100 000"},
                                     {INT_MIN, "-2 147 483 648"}}) {
    EXPECT_EQ(TextExtensions::AddSpaceDelimiter(number), text);
  }
}

}  // namespace
}  // namespace dorvane
