/*
 * Relaunches the game at chosen times to follow the daily bonus through its five-day cycle, and
 * checks that each day is offered once and that its reward survives a quit. ReachBonusAt and
 * ExpectNoBonusAt do the relaunching, and the saves carry over from one call to the next, so the
 * order of the steps matters. Two shorter tests start from a record written by hand.
 */
#include "game/daily_bonus/daily_bonus_data.h"
#include "support/prizes_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using namespace DailyBonusDataWrapper;

class DailyBonusTest : public PrizesTest {
 protected:
  // A missing button proves something only once the start screen is up, hence the wait for the
  // settings button and the half second after it.
  void ExpectNoBonusAt(const std::string& time) {
    RelaunchAt(time);
    WaitUntilShown("Button_Settings");
    Wait(0.5);
    EXPECT_FALSE(IsShown("Button_Claim")) << time;
  }
  void ReachBonusAt(const std::string& time) {
    RelaunchAt(time);
    WaitUntilShown("Button_Claim");
    Wait(0.5);
  }
};

TEST_F(DailyBonusTest, GoesThroughACycleAndIntoTheNextLosingNothingToAQuit) {
  ExpectNoBonusAt("2027-03-01T10:00");
  ExpectNoBonusAt("2027-03-01T23:00");

  ReachBonusAt("2027-03-02T08:00");
  EXPECT_EQ(TextOf("Text_Day"), "DAY 1");
  EXPECT_EQ(TextOf("Text_Reward"), "10 000");
  Tap("Button_Claim");
  EXPECT_FALSE(Player().CanTap("Button_Claim"));
  EXPECT_EQ(TextOf("GlobalDiamonds"), "0") << "the counter waits for the flight";
  WaitUntilHidden("Button_Claim");
  Wait(0.5);
  EXPECT_EQ(TextOf("GlobalDiamonds"), "10 000") << "as the bonus's tile writes it";
  // The launch's offer of the subscription waits for the bonus.
  TapWhenReady("FirstOption/Card/Button_Close");
  WaitUntil([this] { return Player().CanTap("Button_Settings"); });
  EXPECT_THAT(TakeEvents(), Contains("Daily Bonus Reward Received: amount=10000 item='0'").Times(1));

  // The player quits in mid-flight.
  ReachBonusAt("2027-03-03T08:00");
  Tap("Button_Claim");
  Wait(0.6);
  ExpectNoBonusAt("2027-03-03T09:00");
  // 10 000 from the first day and 20 000 from the second, whose diamonds were still in flight at
  // the quit.
  EXPECT_EQ(Balance(), 30'000);

  // A day that was shown is spent, and a month away breaks nothing.
  ReachBonusAt("2027-03-04T08:00");
  ExpectNoBonusAt("2027-03-04T09:00");
  ReachBonusAt("2027-04-04T08:00");
  EXPECT_TRUE(IsShown("Day_3/Done"));
  EXPECT_FALSE(IsShown("Day_4/Done"));
  Tap("Button_Claim");
  // 30 000 and the fourth day's 40 000. The third day was shown but not claimed, and its reward is
  // not made up later.
  EXPECT_EQ(Balance(), 70'000);

  // The player quits before the chest has opened.
  ReachBonusAt("2027-04-05T08:00");
  const int owned = OwnedProducts();
  EXPECT_FALSE(IsShown("Text_Reward"));
  Tap("Button_Claim");
  ExpectNoBonusAt("2027-04-05T09:00");
  // The product is owned after the relaunch although the chest was never seen to open.
  EXPECT_EQ(OwnedProducts(), owned + 1);
  EXPECT_EQ(Balance(), 70'000);

  options.language = "zh";
  ReachBonusAt("2027-04-06T08:00");
  EXPECT_EQ(TextOf("Text_Day"), "第6天");
  EXPECT_EQ(TextOf("Day_5/Badge"), "10");
  EXPECT_EQ(TextOf("Text_Reward"), "10 000");
  // Five days filled cycle 0, so the sixth opens cycle 1 with a list of one: 1 × 5 + 1 gives the
  // day on the screen. Its date is stored before any claim.
  EXPECT_EQ(Prefs().GetString(DataKeyName), R"({"CompletedDaysData":["04/06/2027"],"cycleNumber":1})");
}

TEST_F(DailyBonusTest, TheFifthDaysChestOpensOnceWithNoAdvertAndComesBeforeTheMissions) {
  Prefs().SetInt("Level", 4);
  Prefs().SetInt("DaysForWaiting", 1);
  // Four finished days make this the fifth. The entries need not be dates for that.
  Prefs().SetString(DataKeyName, R"({"CompletedDaysData":["a","b","c","d"],"cycleNumber":0})");
  WaitUntilShown("Button_Claim");
  const int owned = OwnedProducts();
  TapWhenReady("Button_Claim");
  Wait(0.65);
  EXPECT_FALSE(IsShown("Button_OpenForAdvert"));
  EXPECT_FALSE(IsOn("DailyMissions"));
  TapWhenReady("ChestBoxScreen/Button_Next");
  WaitUntilShown("DailyMissions/Button_Close");
  EXPECT_EQ(OwnedProducts(), owned + 1);
}

TEST_F(DailyBonusTest, ARecordThatCannotBeUsedIsSetAside) {
  Prefs().SetInt("DaysForWaiting", 1);
  // Broken JSON, six days in a cycle of five, and the largest 32-bit cycle number. Each must bring
  // back day 1, with the old text kept unchanged under the damaged key.
  for (const char* record : {"{", R"({"CompletedDaysData":["a","b","c","d","e","f"],"cycleNumber":0})",
                             R"({"CompletedDaysData":[],"cycleNumber":2147483647})"}) {
    Prefs().SetString(DataKeyName, record);
    ReachBonusAt("2027-03-02T08:00");
    EXPECT_EQ(TextOf("Text_Day"), "DAY 1");
    EXPECT_EQ(Prefs().GetString(DamagedDataKeyName), record);
  }
}

}  // namespace
}  // namespace dorvane
