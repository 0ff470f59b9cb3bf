/*
 * Plays the daily missions through their prizes, the change of day and damaged saves, on a clock
 * set by the test. Progress comes either from levels really played or from values put straight
 * into the store, and the result is read from the screen, the balance and the store's day number.
 * Relaunches in the middle of a test show what had been saved by then. The day number starts at
 * zero, moves on by an advert, by the date or by a direct call, and returns to zero after the
 * table's last day.
 */
#include "drive/autoplay/autoplay.h"
#include "engine/storage/data_folder.h"
#include "game/missions/missions_container.h"
#include "game/missions/missions_parser.h"
#include "game/utilities/small_helpers.h"
#include "support/prizes_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MissionsTest : public PrizesTest {
 protected:
  // A fixed date and hour, so that no test depends on when it is run.
  MissionsTest() { RelaunchAt("2027-03-15T12:00"); }

  /// With no daily bonus to get in the way.
  void RelaunchAt(const std::string& time) {
    PrizesTest::RelaunchAt(time);
    // Written after the base class has launched. A plain Relaunch does not pass through here, but
    // the preference is kept.
    Prefs().SetInt("DaysForWaiting", 0);
  }
  void ReachMissions() {
    WaitUntilShown("Mission_3/BackGround");
    Wait(0.5);
  }
  static IMissionsContainer& Store() { return *MissionsContainerMono::MissionsForDayContainerInstance; }
  static int Day() { return Store().Container().NumberMissionsDay(); }
  // Mission 0 stands for the grand prize: In(0, "Passed") gives GrandPrize/PanelProgress/Passed,
  // and In(2, "Passed") gives Mission_2/PanelProgress/Passed.
  static std::string In(int mission, std::string_view part) {
    return fmt::format("{}/PanelProgress/{}", mission ? fmt::format("Mission_{}", mission) : "GrandPrize",
                       part);
  }
};

TEST_F(MissionsTest, ADayIsPlayedToItsGrandPrizeAndAnAdvertBringsTheNext) {
  UseLevels({"cage", "cage", "heart", "heart\tstar\tcat*", "heart"});
  ClearPopUps();
  EXPECT_FALSE(IsShown("Button_DailyMissions"));
  int earned = 0;
  // The missions screen opens by itself only after the third level, not after the first two.
  for (int level = 1; level <= 3; ++level) {
    earned += PlayLevel();
    WaitForNextScene();
    EXPECT_EQ(IsOn("DailyMissions"), level == 3);
  }
  ASSERT_GE(earned, 300);

  const int owned = OwnedProducts();
  TapWhenReady(In(1, "ClaimButton"));
  TapWhenReady(In(2, "ClaimButton"));
  TapWhenReady(In(3, "ClaimButton"));
  // The grand prize is not offered at the very moment of the third claim; the tap below waits for
  // it.
  EXPECT_FALSE(IsShown(In(0, "ClaimButton")));
  TapWhenReady(In(0, "ClaimButton"));
  TapWhenReady("Button_ClaimReward");
  Wait(2);
  // Of the four claims, two pay 300 and 400 in diamonds, and the other two give the products
  // counted below.
  EXPECT_EQ(Balance(), earned + 300 + 400);
  EXPECT_EQ(TextOf("GlobalDiamonds"), TextExtensions::AddSpaceDelimiter(Balance()));
  EXPECT_EQ(OwnedProducts(), owned + 2);
  EXPECT_THAT(TakeEvents(), Contains(HasSubstr("Claim Clicked")).Times(4));

  TapWhenReady("Button_ResetMissions");
  WatchAdvert();
  EXPECT_EQ(Day(), 1);
  EXPECT_FALSE(IsShown("Button_ResetMissions"));
  EXPECT_EQ(TextOf("Mission_1/Text_Task"), "COLLECT KEYS");
  EXPECT_EQ(TextOf("Mission_2/Text_Task"), "STAB THE PLATFORM");
  ClearPopUps();
  // A second tap spins the blade, whose point sticks in the road.
  drive::Autoplayer(Player()).Swing(25);
  Wait(0.1);
  Hold(0.05);
  PlayLevel();
  WaitForNextScene();
  ReachMissions();
  EXPECT_TRUE(IsShown(In(1, "ClaimButton")));
  EXPECT_TRUE(IsShown(In(2, "ClaimButton")));
  EXPECT_EQ(TextOf(In(3, "Progress/Bar")), "1/3");
}

TEST_F(MissionsTest, EachPrizeIsPaidOnceThroughSkipsQuitsAndAQuickReturn) {
  Prefs().SetInt("Level", 4);
  ReachMissions();
  // With each product already owned, a prize that is a product has to be paid in diamonds instead.
  OwnEverything();
  // Tapping the progress of an unfinished mission offers to complete it for an advert. Left early,
  // the advert pays nothing.
  TapWhenReady(In(1, "Progress"));
  LeaveAdvert();
  EXPECT_EQ(Balance(), 0);
  TapWhenReady(In(1, "Progress"));
  WatchAdvert();

  // Quits straight after the advert, so the 300 must have been saved without any further step by
  // the player.
  Relaunch();
  ReachStart();
  EXPECT_EQ(Balance(), 300);
  EXPECT_FALSE(IsShown("Mission_1/BackGround")) << "the day has been seen, and no prize waits";
  // The largest int also checks that a count at the very limit still reads as a finished mission.
  Store().SetValue(CollectedCrystals, std::numeric_limits<int>::max());
  Store().SetValue(HostagesSaved, 5);
  TapWhenReady("Button_DailyMissions");
  ReachMissions();
  EXPECT_TRUE(IsShown(In(1, "Passed")));
  Tap(In(2, "ClaimButton"));
  Tap(In(3, "ClaimButton"));
  // Closes while the two prizes are still being paid, and they must arrive all the same: 300 and
  // 1000 more make 1 300.
  TapWhenReady("DailyMissions/Button_Close");
  Wait(2.5);
  EXPECT_EQ(TextOf("GlobalDiamonds"), "1 300") << "the hat that he owns has become diamonds";

  TapWhenReady("Button_DailyMissions");
  WaitUntilShown(In(0, "ClaimButton"));
  // Closed and opened again at once, with the grand prize unclaimed. It must still be there to
  // take, and be paid a single time.
  TapWhenReady("DailyMissions/Button_Close");
  TapWhenReady("Button_DailyMissions");
  TapWhenReady(In(0, "ClaimButton"), 1);
  TapWhenReady("Button_ClaimReward");
  Wait(2);
  EXPECT_FALSE(IsShown(In(0, "ClaimButton")));

  Relaunch();
  ReachStart();
  TapWhenReady("Button_DailyMissions");
  ReachMissions();
  EXPECT_TRUE(IsShown(In(0, "Passed")));
  EXPECT_TRUE(IsShown("Button_ResetMissions"));
  // The 1300 from before and 3000 for the grand prize, neither lost nor paid again by the
  // relaunch.
  EXPECT_EQ(Balance(), 4300);
}

TEST_F(MissionsTest, TheDayChangesWithTheDateAndAtMidnightOnce) {
  Prefs().SetInt("Level", 4);
  ReachMissions();
  // A month has gone by, yet the missions move on by one day, not by thirty-one.
  RelaunchAt("2027-04-15T18:56:40");
  ReachMissions();
  EXPECT_EQ(Day(), 1);
  Use<Device>().SetLocalTime(ParseLocalTime("2027-04-15T18:56:49"));
  Wait(0.5);
  EXPECT_EQ(TextOf("Text_TimeLeft"), "05:03:09");

  Use<Device>().SetLocalTime(ParseLocalTime("2027-04-15T23:59:58"));
  Wait(1.2);
  // Asked for about a second before midnight, and the wait below then carries the clock past it.
  // The day must go from 1 to 2 once, whichever check notices the change.
  Store().CheckNextDay();
  Wait(2);
  EXPECT_EQ(TextOf("Mission_1/Text_Task"), "COLLECT GEMS");
  RelaunchAt("2027-04-16T09:00");
  ReachMissions();
  EXPECT_EQ(Day(), 2);
}

TEST_F(MissionsTest, ASaveThatCannotBeUsedIsSetAside) {
  constexpr char File[] = "SavedData/MissionsForDayContainer.dat";
  ClearPopUps();
  Json pastTheEnd = Store().Container().ToJson();
  // This save can be read, but its day lies beyond the table. The other one, rubbish, cannot be
  // read at all.
  pastTheEnd["numberMissionsDay"] = 14;
  for (const std::string& bytes : {std::string("rubbish"), pastTheEnd.ToCbor()}) {
    // Twice, so that the last good copy goes too.
    for (int copy = 0; copy < 2; ++copy) {
      Use<DataFolder>().Save(File, bytes);
      Use<DataFolder>().Flush();
    }
    Relaunch();
    ClearPopUps();
    EXPECT_EQ(Day(), 0);
  }
  EXPECT_TRUE(Use<DataFolder>().Exists(std::string(File) + ".damaged"));
}

TEST_F(MissionsTest, TheTableNamesRealPrizesAndGoesRoundAndAFaultInItIsNamed) {
  ClearPopUps();
  MissionsForDayContainer& container = Store().Container();
  const auto expectRealPrize = [](const IMission& mission) {
    ProductPtr product;
    // Called for the product it hands back through its second argument; whether that is bought
    // does not matter here.
    FindComponent<ProductsContainer>()->IsProductBought(mission.ProductId(), product);
    EXPECT_EQ(product->GroupId, mission.GroupId()) << mission.CurrentMissionText();
  };
  // Gives the count a value other than zero, so that the last check can tell that the change of
  // day cleared it.
  Store().SetValue(LevelPassed, 1);
  for (const MissionsForDay& day : container.missionsForDay) {
    expectRealPrize(day);
    std::ranges::for_each(day.missionsList, expectRealPrize);
    // One step for each day in the table, which must end on day 0 again.
    Store().NextDay();
  }
  EXPECT_EQ(Day(), 0);
  EXPECT_EQ(Store().Today().missionsList[0].CurrentValue(), 0);

  MissionsForDayContainer parsed;
  EXPECT_THAT([&] { DailyMissionsParser(parsed, "header\nDay\t0.x.Name.1.2.g\t\t\t5"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("line 2: \"x\" is no number")));
}

}  // namespace
}  // namespace dorvane
