/*
 * Checks what a level start puts on the screen: the VIP level, pop-ups that cover one another, and
 * the request for a rating. What opens depends on the saved level, the remote values and the date,
 * so a test sets these, launches and then looks. The fixture gets competing pop-ups out of the way
 * and counts review requests by listening to the log.
 */
#include "game/rating/store_pages.h"
#include "services/conditions.h"
#include "support/prizes_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LevelStartTest : public PrizesTest {
 protected:
  /// With the day's missions seen, so that they do not open first.
  LevelStartTest() {
    ClearPopUps();
    Manager().ShowDailyMissionsScreen();
    Wait(0.1);
  }

  void LaunchOn(int level, std::string_view remote = "") {
    Prefs().SetInt("Level", level);
    // Clears the file that an earlier call may have left in the options, so that no remote value
    // leaks from one launch into the next.
    options.remoteFile.clear();
    remote.empty() ? Relaunch() : RelaunchWithRemote(remote);
    WaitUntilShown("GlobalDiamonds");
  }
  /// The same, and then the level again: the launch's offer of the subscription takes the first start.
  void LaunchWithoutOffer(int level, std::string_view remote = "") {
    LaunchOn(level, remote);
    Wait(2);
    EXPECT_FALSE(IsOn("RateUs")) << "the rating is asked for only where no offer opens";
    ClearPopUps();
    Hold(0.02);
    TapWhenReady("Button_Pause");
    // The handle goes empty once the restart has destroyed the old manager. Without waiting for
    // that, the counter of the level on its way out could satisfy the last wait.
    const Handle<GameManager> old = FindComponent<GameManager>();
    TapWhenReady("PauseScreen/Button_Restart");
    WaitUntil([&] { return !old; });
    WaitUntilShown("GlobalDiamonds");
  }
  int ReviewsAsked() const { return _reviews; }

 private:
  // Declared before the listener that adds to it, so it exists before the first line is counted
  // and is destroyed after the listener.
  std::atomic<int> _reviews = 0;
  LogListener _listener{
      [this](LogLevel, const std::string& line) { _reviews += line.ends_with("for a review"); }};
};

TEST_F(LevelStartTest, TheVipLevelIsOfferedOnCrystalLevelsInADesignThatExists) {
  struct Case {
    int level, option, start;
    bool shows;
  };
  // Only the first case shows: level 7, from level 7 on, in design 4. Level 6 has no VIP level, a
  // start of 8 is too late for level 7, and designs 5 and -1 do not exist.
  for (const Case c :
       {Case{7, 4, 7, true}, {6, 1, 1, false}, {7, 1, 8, false}, {7, 5, 7, false}, {7, -1, 7, false}}) {
    // The doubled braces are how fmt writes a single brace.
    LaunchOn(c.level, fmt::format(R"({{"vip_screen_option_index": {}, "vip_screen_level_start": {}}})",
                                  c.option, c.start));
    Wait(0.5);
    EXPECT_EQ(IsShown(fmt::format("Option_{}/Dim", c.option)), c.shows) << c.level << " " << c.option;
    EXPECT_EQ(Player().CanTap("StartScreen/Button_Settings"), !c.shows);
  }
}

TEST_F(LevelStartTest, AnAdvertClaimsTheVipLevelAndDecliningSkipsIt) {
  constexpr char Remote[] = R"({"vip_screen_option_index": 1})";
  LaunchOn(7, Remote);
  // Settings are opened and closed over the VIP level first, and its prize must still be there
  // afterwards.
  TapWhenReady("Content/Button_Settings");
  TapWhenReady("Card/Button_Close");
  EXPECT_EQ(TextOf("Text_Prize"), "100 000") << "with no blank after it";
  TapWhenReady("Button_Claim");
  LeaveAdvert();
  ClearPopUps();
  EXPECT_EQ(Level(), 7);
  EXPECT_THAT(TakeEvents(), Contains("Bonus Level Started: level=7").Times(1));

  LaunchOn(7, Remote);
  // Declining has to work offline too, and it moves the game on from 7 to 8.
  Command("network off");
  TapWhenReady("Button_NoThanks");
  WaitUntilShown("StartScreen/Text_Level");
  EXPECT_EQ(TextOf("StartScreen/Text_Level"), "LEVEL 8");
}

using CoveredPopUpTest = PrizesTest;

TEST_F(CoveredPopUpTest, APopUpThatAnotherHidesComesBackWhenThatOneCloses) {
  constexpr char Remote[] = R"({"vip_screen_option_index": 1})";
  // The first launch on a crystal level: the day's missions open, and the VIP level over them.
  Prefs().SetInt("Level", 7);
  options.date = ParseLocalTime("2027-03-01T10:00");
  RelaunchWithRemote(Remote);
  WaitUntilShown("Option_1/Dim");
  // The missions are covered, not closed: they return once the claim's advert is over.
  EXPECT_FALSE(IsShown("DailyMissions/Button_Close"));
  TapWhenReady("Option_1/Content/Button_Claim");
  WatchAdvert();
  WaitUntilShown("DailyMissions/Button_Close");
  TapWhenReady("DailyMissions/Button_Close");
  WaitUntilHidden("DailyMissions/Button_Close");
  EXPECT_TRUE(IsOn(QuillmarScreensName::Start));

  // The next day the daily bonus opens over the VIP level, and its claim shows the start screen.
  options.date = ParseLocalTime("2027-03-02T08:00");
  RelaunchWithRemote(Remote);
  TapWhenReady("DailyBonusPopUp/Card/Button_Claim");
  WaitUntilHidden("DailyBonusPopUp/Card/Button_Claim");
  // Still level 7, as the claim of the day before did not use it up, so declining now leads to 8.
  TapWhenReady("Option_1/Content/Button_NoThanks");
  WaitUntilShown("StartScreen/Text_Level");
  EXPECT_EQ(TextOf("StartScreen/Text_Level"), "LEVEL 8");
  EXPECT_EQ(Balance(), 10000);
}

TEST_F(LevelStartTest, RatingIsAskedForByItsRuleUntilThePlayerAgrees) {
  const auto isAsked = [this] {
    Wait(2);
    return IsOn("RateUs");
  };
  // The rating belongs to levels such as 8 and 18, not 9. The two refusals on 8 therefore come
  // from the missing network and from play having begun.
  LaunchOn(9);
  EXPECT_FALSE(isAsked());
  LaunchOn(8);
  Command("network off");
  EXPECT_FALSE(isAsked());
  LaunchOn(8);
  ClearPopUps();
  Hold(0.02);
  EXPECT_FALSE(isAsked()) << "play has begun";

  // Putting it off on 8 leaves the question open for 18; agreeing there ends it, so the last
  // launch on 18 stays quiet.
  LaunchWithoutOffer(8);
  TapWhenReady("Button_NotNow");
  LaunchWithoutOffer(18);
  TapWhenReady("Button_RateUs");
  EXPECT_THAT(Use<Device>().OpenedUrls(),
              ElementsAre("https://android-store.example/store/apps/details?id=com.tolvenix.dorvane"));
  EXPECT_FALSE(isAsked());
  LaunchOn(18);
  EXPECT_FALSE(isAsked());
}

TEST_F(LevelStartTest, ADistributionBuildAsksForTheReviewWithinTheGame) {
  using namespace services;
  // The text is not empty, so this launch goes through RelaunchWithRemote although it sets no
  // value.
  LaunchWithoutOffer(8, "{}");
  WaitUntilShown("Button_RateUs");
  // The answers come long after the prompt has gone.
  Use<Conditions>().Set(Service::Platform, Condition::Slow);
  TapWhenReady("Button_RateUs");
  // Slow was meant for the request that the tap starts; later requests meet a working service.
  Use<Conditions>().Set(Service::Platform, Condition::Working);
  WaitUntil([this] { return ReviewsAsked() == 1; });
  EXPECT_THAT(Use<Device>().OpenedUrls(), testing::IsEmpty());

  Object::Spawn("Review").Add<RateUsMonoBehaviour>();
  // The new component's request comes between 2.9 and 3.9 seconds after it is added, so the count
  // stays at 1 here and is 2 a second later.
  Wait(2.9);
  EXPECT_EQ(ReviewsAsked(), 1);
  Wait(1);
  EXPECT_EQ(ReviewsAsked(), 2);

  Use<Conditions>().Set(Service::Platform, Condition::Failing);
  Object::Spawn("Review").Add<RateUsMonoBehaviour>();
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("ErrorRequestingFlow"));
}

}  // namespace
}  // namespace dorvane
