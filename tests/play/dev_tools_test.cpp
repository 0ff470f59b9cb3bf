/*
 * Drives the development panel and the admin panel in a running game with the shakes, taps, drags
 * and typed keys of a tester, and checks the saved preferences, the clock, the active scene and
 * the shown texts. A shake opens the first panel and a button on it opens the second, so the
 * fixture's helpers build on each other in that order. Whatever reloads the level goes through one
 * helper, which waits until the old scene has gone and the new one can be played. Saved values
 * outlive a reload or a relaunch within a test, and several tests lean on that to see what a press
 * leaves behind.
 */
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "game/config/remote_config_factory.h"
#include "game/fps/fps_data_source.h"
#include "game/hero/stick.h"
#include "game/layers.h"
#include "game/levels/color_changer.h"
#include "game/utilities/small_helpers.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

class DevToolsTest : public LevelTest {
 protected:
  void OpenPanel() {
    Command("shake");
    WaitUntilShown("Button_DevRestart", 1);
  }
  void OpenAdminPanel() {
    OpenPanel();
    TapWhenReady("Button_DevAdmin");
    WaitUntilShown("Button_AdminReset", 1);
  }
  /// The level scene loads anew, behind an advert when one is due.
  void ExpectNewLevel(const std::function<void()>& action) {
    // Taken before the action, because the handle turns false when its own object goes. Looked up
    // afterwards, it could already belong to the new level, and the wait below would not end.
    const Handle<Object> old = FindObject("GameManager");
    action();
    WaitUntil([&] {
      // Looked for on every poll and not once, since the advert may come late or not at all.
      if (Player().CanTap("Button_AdClose")) Tap("Button_AdClose");
      return !old;
    });
    // That the old scene has gone does not mean the new one can be played: its control must exist
    // and a swing must be possible. Pop-ups are cleared last, as they could cover what a test taps
    // next.
    WaitUntil([] { return Control::Instance && drive::Autoplayer::CanSwing(); });
    ClearPopUps();
  }
  /// Types into a field of the admin panel, as a tester does.
  void Enter(const std::string& field, const std::string& text) {
    // The tap comes first, so that the typed text goes to this field.
    TapWhenReady(field);
    Command("type " + text);
    // The keys arrive in the next frame.
    Player().RunFrames(2);
  }
  /// Drags the shown page of the admin panel upwards, by a caption, where no control is.
  void ScrollDown() {
    Command("press 150 500");
    for (int y = 450; y >= 100; y -= 50) Command(fmt::format("move 150 {}", y));
    Command("release");
    Wait(1);
  }
  /// The length that the blade has reached in the first physics step of a hold.
  float FirstGrowth() {
    Player().Press();
    Player().RunFrames(1);
    // The frame before lets the press arrive, and only then is the step counter read. Read
    // earlier, it could let a step without the hold pass for the first one, and the length would
    // come out too short.
    const auto heard = Use<Clock>().Step();
    WaitUntil([&] { return Use<Clock>().Step() > heard; });
    const float length = Stick::Instance->end->LocalPosition().y;
    Player().Release();
    return length;
  }
  // The first ground object with a renderer speaks for the whole road. Those without one are
  // passed over, and an empty pointer comes back when none has one.
  static TexturePtr RoadTexture() {
    for (const auto& ground : FindAllWithTag(tag::Ground)) {
      if (const auto renderer = ground->Get<MeshRenderer>()) return renderer->SharedMaterial()->texture;
    }
    return {};
  }
  // Looked up afresh at each call, since a reload may replace the component and leave a kept
  // reference dangling.
  static const std::vector<TexturePtr>& RoadPresets() { return FindComponent<ColorChanger>()->_roadTextures; }
};

TEST_F(DevToolsTest, AShakeOpensThePanelOfADevelopmentBuildOnly) {
  StartLevel(3);
  EXPECT_FALSE(IsShown("Button_DevRestart")) << "it waits for a shake";
  OpenPanel();
  TapWhenReady("DevelopmentPanel/Card/Button_Close");
  WaitUntilHidden("Button_DevRestart", 1);

  RelaunchWithRemote("{}");
  StartLevel(3);
  Command("shake");
  Wait(1);
  // Hidden would not be enough here: the objects of both panels must be missing from the scene.
  EXPECT_FALSE(FindObject("DevelopmentPanel"));
  EXPECT_FALSE(FindObject("AdminPanel"));
  EXPECT_FALSE(IsShown("Button_DevRestart"));
}

TEST_F(DevToolsTest, TheLevelButtonsCountDownFromTheLastPressAndMoveToTheLevel) {
  StartLevel(7);
  OpenPanel();
  // From level 7, ten and one make 18. The second press comes 1.5 s after the first, yet 0.1 s
  // later the status still says 3 seconds, so a press adds to the pending target and starts the
  // countdown anew.
  Tap("Button_DevLevelPlus10");
  Wait(1.5);
  Tap("Button_DevLevelPlus1");
  Wait(0.1);
  EXPECT_EQ(TextOf("Text_LevelChangeStatus"), "Changing to level 18 in 3 seconds...");
  Wait(1);
  EXPECT_EQ(TextOf("Text_LevelChangeStatus"), "Changing to level 18 in 2 seconds...");
  Wait(1);
  EXPECT_EQ(TextOf("Text_LevelChangeStatus"), "Changing to level 18 in 1 seconds...");
  // The action is empty because the countdown runs out by itself and loads the level.
  ExpectNewLevel([] {});
  EXPECT_EQ(Prefs().GetInt("Level"), 18);

  Prefs().SetInt("Level", 5);
  Reload();
  OpenPanel();
  // Ten down from level 5 would end below the first level, so the change is dropped: after 3.2 s,
  // longer than a countdown, the status is idle and the level is still 5. The next press must then
  // count from 5 to 6, and not from the -5 of the dropped change.
  Tap("Button_DevLevelMinus10");
  Wait(3.2);
  EXPECT_EQ(TextOf("Text_LevelChangeStatus"), "Level Change Status: Idle");
  EXPECT_EQ(Prefs().GetInt("Level"), 5);
  Tap("Button_DevLevelPlus1");
  ExpectNewLevel([] {});
  EXPECT_EQ(Prefs().GetInt("Level"), 6) << "the cancelled change was forgotten";

  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevRestart"); });
  EXPECT_EQ(Prefs().GetInt("Level"), 6);
}

TEST_F(DevToolsTest, TheButtonsHandOutKeysTheChestBoxDiamondsAndSkins) {
  StartLevel(3);
  OpenPanel();
  for (int press = 0; press < 4; ++press) Tap("Button_DevKeyPlus");
  EXPECT_EQ(Prefs().GetInt("ChestRoomKeys"), 3) << "three at most";
  Tap("Button_DevKeyMinus");
  EXPECT_EQ(Prefs().GetInt("ChestRoomKeys"), 2);
  Tap("Button_DevChestBox");
  EXPECT_EQ(Prefs().GetInt("ChestBoxProgress"), 99);

  const int balance = Prefs().GetInt("Currency");
  Tap("Button_DevDiamonds");
  Wait(1.2);
  EXPECT_EQ(Prefs().GetInt("Currency"), balance + 20000);
  // The saved balance is checked first and the shown number two seconds later, as the counter may
  // still be running up to it.
  Wait(2);
  EXPECT_EQ(TextOf("GlobalDiamonds/Text_Diamonds"), TextExtensions::AddSpaceDelimiter(balance + 20000));

  for (int skin = 400; skin < 415; ++skin) {
    const std::string bought = fmt::format("store-exclusive-skin{}Bought", skin);
    // Shows that the skin was not owned before its own press, so a press that hands out two at
    // once is caught on the next round.
    ASSERT_EQ(Prefs().GetInt(bought), 0);
    Tap("Button_DevSkin");
    EXPECT_EQ(Prefs().GetInt(bought), 1) << "one a press, in order";
    EXPECT_EQ(Prefs().GetInt(fmt::format("skin{}Active", skin)), 1) << "and it is worn";
  }
  // All preferences are compared as one dump, so a change to any other key, such as the worn skin
  // or the balance, would show as well.
  const Json before = Prefs().All();
  Tap("Button_DevSkin");
  EXPECT_EQ(Prefs().All().Dump(), before.Dump()) << "with every one owned, nothing changes";
}

TEST_F(DevToolsTest, TheSpeedTheBannerTheScreensAndTheHeroAnswerTheirButtons) {
  StartLevel(3);
  OpenPanel();
  Tap("Button_DevSpeed");
  EXPECT_EQ(Use<Clock>().TimeScale(), 5);
  EXPECT_EQ(Prefs().GetInt("time_scale_pref_key"), 5);
  WaitUntilHidden("Button_DevRestart", 1);
  // A relaunch and not a reload, so the speed has to come back from the save.
  Relaunch();
  StartLevel(3);
  EXPECT_EQ(Use<Clock>().TimeScale(), 5) << "the speed lasts";
  Wait(1);
  ClearPopUps();  // The VIP offer of a second launch.
  OpenPanel();
  Tap("Button_DevSpeed");
  EXPECT_EQ(Use<Clock>().TimeScale(), 1);
  EXPECT_EQ(Prefs().GetInt("time_scale_pref_key"), 1);

  OpenPanel();
  // The banner is already up before the first press, so that press changes nothing that can be
  // seen. The second hides it and the third brings it back.
  WaitUntilShown("Button_AdBanner", 5);
  Tap("Button_DevBanner");
  Wait(1);
  EXPECT_TRUE(IsShown("Button_AdBanner")) << "the first press shows it";
  Tap("Button_DevBanner");
  WaitUntilHidden("Button_AdBanner", 1);
  Tap("Button_DevBanner");
  WaitUntilShown("Button_AdBanner", 5);

  Tap("Button_DevHideUI");
  // The panel goes along with the rest of the screens, so no button is left to undo this; the next
  // shake has to.
  WaitUntilHidden("Button_DevRestart", 1);
  EXPECT_FALSE(IsShown("GlobalDiamonds/Text_Diamonds"));
  OpenPanel();
  EXPECT_TRUE(IsShown("GlobalDiamonds/Text_Diamonds")) << "a shake brings the screens back";
  Tap("Button_DevScreens");
  EXPECT_FALSE(RequireObject("CanvasQuillmar").Child("QuillmarScreens").IsActiveSelf());
  Tap("Button_DevScreens");
  EXPECT_TRUE(RequireObject("CanvasQuillmar").Child("QuillmarScreens").IsActiveSelf());

  Tap("DevelopmentPanel/Card/Button_Close");
  // A continue puts the hero back where he began his last swing, again and again; each undo goes a swing
  // further back.
  const Vec3 start = HeroPlace();
  SwingAndLand(30);
  const Vec3 second = HeroPlace();
  SwingAndLand(30);
  // Each swing must carry the hero more than 10 along, so that the places lie far apart and the
  // 0.1 allowed below cannot fit the wrong one.
  ASSERT_GT(HeroPlace().x, second.x + 10);
  ASSERT_GT(second.x, start.x + 10);
  for (const Vec3 back : {second, start}) {
    OpenPanel();
    Tap("Button_DevBack");
    Wait(1);
    EXPECT_LT(Distance(HeroPlace(), back), 0.1f) << back.x;
  }
}

TEST_F(DevToolsTest, TheSampleScenesLoadFromThePanelAndPlay) {
  StartLevel(3);
  OpenPanel();
  Tap("Button_DevColour2");
  Wait(0.2);
  EXPECT_EQ(RoadTexture(), RoadPresets()[2]);

  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevBlackWhite"); });
  EXPECT_EQ(Use<Scenes>().Active().Name(), "SampleScene-blackwhite");
  EXPECT_THAT(RoadPresets(), testing::Not(testing::Contains(RoadTexture()))) << "no road texture";
  OpenPanel();
  Tap("Button_DevColour2");
  Wait(0.2);
  // The same button changed the road in the scene before. Here it must leave the road without any
  // of the preset textures.
  EXPECT_THAT(RoadPresets(), testing::Not(testing::Contains(RoadTexture())));
  Tap("DevelopmentPanel/Card/Button_Close");
  EXPECT_TRUE(Autoplay().won);

  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevRestart"); });
  EXPECT_EQ(Use<Scenes>().Active().Name(), "SampleScene-blackwhite") << "a reload stays in it";

  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevAdsLevel"); });
  EXPECT_EQ(Use<Scenes>().Active().Name(), "SampleScene-ads");
  EXPECT_THAT(RoadPresets(), testing::Contains(RoadTexture()));
  EXPECT_TRUE(Autoplay().won);

  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevLevelScene"); });
  EXPECT_EQ(Use<Scenes>().Active().Name(), "SampleScene");
}

TEST_F(DevToolsTest, TheDraggableOverlayAndTheDayCounterOpenFromThePanel) {
  StartLevel(3);
  OpenPanel();
  Tap("Button_DevFps");
  WaitUntilShown("FPSOverlay/Text_Average", 1);
  Wait(2);
  EXPECT_EQ(TextOf("FPSOverlay/Text_Average"), "60");
  // The source is asked as well as the label, so the two have to agree.
  EXPECT_EQ(FpsDataSourceFactory::Create().AverageFps(), 60);
  Tap("DevelopmentPanel/Card/Button_Close");
  // Finds the overlay anew at each call, because the drag moves it.
  const auto overlayAt = [&] { return Player().FindShown("FPSOverlay")->rect.Center(); };
  const Vec2 from = overlayAt();
  Command(fmt::format("press {:.0f} {:.0f}", from.x, from.y));
  // Four moves of 25 across and 50 down add up to the 100 and 200 that are checked below.
  for (int step = 1; step <= 4; ++step)
    Command(fmt::format("move {:.0f} {:.0f}", from.x + 25 * step, from.y + 50 * step));
  Command("release");
  Player().RunFrames(2);
  EXPECT_NEAR(overlayAt().x, from.x + 100, 1);
  EXPECT_NEAR(overlayAt().y, from.y + 200, 1);
  // Three taps close the overlay, and only two are made here. Had the drag's press and release
  // counted as a tap, the second of these would be the third and the overlay would be gone.
  for (int tap = 0; tap < 2; ++tap) Tap("FPSOverlay");
  EXPECT_TRUE(IsShown("FPSOverlay/Text_Average")) << "a drag is no tap";
  Tap("FPSOverlay");
  EXPECT_FALSE(IsShown("FPSOverlay/Text_Average")) << "three taps put it away";
  OpenPanel();
  Tap("Button_DevFps");
  WaitUntilShown("FPSOverlay/Text_Average", 1);
  Tap("Button_DevFps");
  WaitUntilHidden("FPSOverlay/Text_Average", 1);

  EXPECT_EQ(TextOf("Text_Day"), "1");
  Tap("Button_DevNextDay");
  EXPECT_EQ(TextOf("Text_Day"), "2");
  EXPECT_EQ(Prefs().GetInt("ExampleDayNumber"), 2);
}

// The panel keeps its edits as overrides that it alone reads: the game goes on with the defaults.
TEST_F(DevToolsTest, AnEditIsKeptByThePanelAloneAndTheResetUndoesIt) {
  StartLevel(3);
  OpenAdminPanel();
  // The field for the growth rate is reached only after the page has been drawn up, here and again
  // after the reload.
  ScrollDown();
  Enter("BladeGrowthRate/Field", "3");
  EXPECT_EQ(Prefs().GetFloat("blade_growth_rate"), 3);
  Tap("AdminPanel/Card/Button_Close");
  Tap("DevelopmentPanel/Card/Button_Close");
  OpenPanel();
  ExpectNewLevel([&] { Tap("Button_DevRestart"); });
  // The blade grows by the default of 1 in its first step although 3 is saved under the panel's
  // key. The reload before it gave the game its chance to pick the 3 up.
  EXPECT_EQ(FirstGrowth(), 1);

  OpenAdminPanel();
  ScrollDown();
  EXPECT_EQ(RequireObject("BladeGrowthRate").GetInChildren<InputField>()->Text(), "3")
      << "the panel shows it";
  Tap("Button_TabSwitches");
  TapWhenReady("RandomizeLevels/Toggle");
  EXPECT_EQ(Prefs().GetInt("randomize_levels"), 1);
  Tap("Button_TabLists");
  TapWhenReady("GetXButtonType/Dropdown");
  TapWhenReady("Option_5");
  EXPECT_EQ(Prefs().GetString("final_screen_get_x_button_type"), "next");
  // Asked right after the override was saved, the game's configuration still answers with the
  // default.
  EXPECT_EQ(QuillmarRemoteConfigFactory::Create()->GetXButtonType(), "countdown");

  Tap("Button_AdminReset");
  for (const char* key : {"blade_growth_rate", "randomize_levels", "final_screen_get_x_button_type"}) {
    // The keys must be gone and not just hold the default values, or the panel would still be
    // keeping an override.
    EXPECT_FALSE(Prefs().Has(key)) << key;
  }
  EXPECT_EQ(TextOf("GetXButtonType/Dropdown"), "countdown") << "the controls show the defaults again";
  EXPECT_EQ(RequireObject("BladeGrowthRate").GetInChildren<InputField>()->Text(), "1");
}

TEST_F(DevToolsTest, ASavedSpeedThatLeavesNoGameCountsAsOneAndIsSaidOnce) {
  for (const int speed : {0, -2, 1000}) {
    SCOPED_TRACE(speed);
    Prefs().SetInt("time_scale_pref_key", speed);
    Relaunch();
    StartLevel(3);
    EXPECT_EQ(Use<Clock>().TimeScale(), 1);
    // The level is loaded a second time in the same launch, so a complaint made on each load would
    // come twice, and the matcher below accepts exactly one.
    ExpectNewLevel([&] {
      OpenPanel();
      Tap("Button_DevRestart");
    });
    EXPECT_EQ(Use<Clock>().TimeScale(), 1);
    // The blank after the number makes it match as a whole: "speed 1000 " does not fit the start
    // of a longer number.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format("speed {} ", speed))));
  }
}

TEST_F(DevToolsTest, ANumberOutOfRangeIsTakenOnlyWhenConfirmed) {
  StartLevel(3);
  OpenAdminPanel();
  const std::string field = "InterstitialAdFrequencySeconds/Field";
  Enter(field, "400");
  WaitUntilShown("WarningWindow/Message", 1);
  EXPECT_EQ(TextOf("WarningWindow/Message"),
            "The entered value is not in the range 0-300. /n Apply this value?");
  // Discarding must leave no trace: nothing is saved, and the field goes back to the default of
  // 60.
  Tap("Button_Discard");
  WaitUntilHidden("WarningWindow/Message", 1);
  EXPECT_FALSE(Prefs().Has("inter_ad_freq_seconds"));
  EXPECT_EQ(TextOf(field), "60");

  Enter(field, "400");
  TapWhenReady("Button_Apply");
  EXPECT_EQ(Prefs().GetInt("inter_ad_freq_seconds"), 400);
  EXPECT_EQ(QuillmarRemoteConfigFactory::Create()->InterstitialAdFrequencySeconds(), 60)
      << "the game keeps its own";

  // A fraction is refused without a question, unlike a whole number out of range, and the 400
  // confirmed before stays saved.
  Enter(field, "2.5");
  Wait(0.5);
  EXPECT_FALSE(IsShown("WarningWindow/Message")) << "a whole number is wanted";
  EXPECT_EQ(Prefs().GetInt("inter_ad_freq_seconds"), 400);
  Enter(field, "abc");
  // The saved 400 lies past the end of the slider, which therefore stands at 300, and that is what
  // the field falls back to when the text is no number.
  EXPECT_EQ(TextOf(field), "300") << "the field shows the slider's value again";
  // Within 0-300 the number is saved at once, with no window to confirm.
  Enter(field, "45");
  EXPECT_EQ(Prefs().GetInt("inter_ad_freq_seconds"), 45);
}

}  // namespace
}  // namespace dorvane
