/*
 * Drives the skin shop through its buttons and checks what each way of paying leaves behind: the
 * balance, the owned ids, the worn models and the saved counters. Diamonds or an advert unlock a
 * product on the shelf in view, while an exclusive skin takes three adverts. Several tests
 * relaunch or hide the shop before they look again, since purchases, the look and the wait between
 * adverts must outlast that.
 */
#include "engine/audio/audio.h"
#include "game/shop/skins/exclusive_products.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/unlock_reward_product.h"
#include "support/shop_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::SizeIs;

constexpr char Buy[] = "UnlockButtonForDiamonds", Advert[] = "UnlockButtonForReward";
// Seconds given to an unlock to finish; right after the tap neither Buy nor Back can be pressed.
constexpr double UnlockTime = 1.6;

class SkinShopTest : public ShopTest {
 protected:
  // Reaches the start screen by itself, so a test can call it straight after Relaunch.
  void Open() {
    ReachStart();
    TapWhenReady("Button_Shop");
    Wait(1.2);
  }
  void Close() {
    TapWhenReady("Button_Back");
    Wait(0.5);
  }
  // Waits out the unlock too, so that calls can follow one another directly.
  void UnlockForAdvert() {
    TapWhenReady(Advert);
    WatchAdvert();
    Wait(UnlockTime);
  }
};

TEST_F(SkinShopTest, AHatIsBoughtOnceHoweverOftenThePlayerTapsAndIsWornFromThenOn) {
  Prefs().SetInt("Currency", 520);
  Open();
  EXPECT_EQ(TextOf("ProductCountText"), "250");
  // Drops the events so far, so that the list read after the purchase holds the purchase alone.
  TakeEvents();
  Tap(Buy);
  EXPECT_FALSE(Player().CanTap("Button_Back"));
  EXPECT_FALSE(Player().CanTap(Buy));
  Wait(UnlockTime);

  const std::vector<int> hats = Owned("hat");
  ASSERT_THAT(hats, SizeIs(2));
  EXPECT_THAT(TakeEvents(), ElementsAre(testing::HasSubstr(fmt::format("store-hat - {}", hats[1]))));
  // The next hat costs 325 and only 270 is left of the 520, so the second tap on Buy changes
  // nothing.
  EXPECT_EQ(TextOf("ProductCountText"), "325");
  Tap(Buy);
  Wait(UnlockTime);
  EXPECT_EQ(Balance(), 270);
  EXPECT_EQ(TextOf("Text_Diamonds"), "270");

  // The order counts and so does the number: a former hat left on the hero would make four pieces
  // and fail.
  const auto dressed = ElementsAre(ProductWithId(hats[1]).Name, "boy", "shirt");
  EXPECT_THAT(Worn(), dressed);
  EXPECT_THAT(Worn("HeroPreview"), SizeIs(3));
  EXPECT_THAT(FindAllWithTag("PlayerSkin"), SizeIs(1));
  Close();
  EXPECT_THAT(Worn("HeroPreview"), dressed);
  Hold(0.02);
  Win(10);
  ExpectReload([&] { TapWhenReady("Button_NoThanks"); });
  EXPECT_THAT(Worn(), dressed);
  Relaunch();
  ReachStart();
  EXPECT_THAT(Worn(), dressed);
}

TEST_F(SkinShopTest, OpeningAgainShowsWhatWasWonAndSpentMeanwhile) {
  Prefs().SetInt("Currency", 5000);
  Open();
  Close();
  // Balance and hats change while the shop is closed, so anything kept from the first opening is
  // stale: with 5000 the tap on Buy would have bought the last hat, with 10 it may not.
  Prefs().SetInt("Currency", 10);
  GiveRange(101, 107);
  Open();
  Tap(Buy);
  Tap("Product-1");
  Wait(UnlockTime);
  EXPECT_EQ(Balance(), 10);
  EXPECT_THAT(Worn(), Contains("propeller cap"));

  Close();
  Prefs().SetInt("Currency", 5000);
  // 108 completes the shelf that 101 to 107 began, so neither diamonds nor an advert has anything
  // left to unlock.
  Give(108);
  Open();
  EXPECT_FALSE(Player().CanTap(Buy));
  EXPECT_FALSE(Player().CanTap(Advert));
}

TEST_F(SkinShopTest, AnUnlockSurvivesTheShelfStillPoppingInAndLockedCellsDoNothing) {
  Prefs().SetInt("Currency", 5000);
  Open();
  // With these heads given only one is still locked, so the random unlock below has to be the
  // clown.
  GiveRange(201, 207);
  Tap("Product-1");
  EXPECT_THAT(Worn(), ElementsAre("quiff", "boy", "shirt"));
  Tap("Tab1");
  // There is no wait after the tab, so the purchase falls while the new shelf is still coming in.
  Tap(Buy);
  Wait(UnlockTime);
  EXPECT_THAT(Worn(), ElementsAre("quiff", "clown", "shirt"));
  EXPECT_TRUE(Player().CanTap("Product-17"));
}

TEST_F(SkinShopTest, AdvertsPayUpTheLadderUntilAHatIsAffordable) {
  Open();
  TapWhenReady("GetMoreDiamondsButton");
  LeaveAdvert();
  // The advert that was left paid nothing. The next two pay 100 and then 150, which makes 250,
  // just the price of a hat, and the step after them is 200.
  for (const int balance : {100, 250}) {
    TapWhenReady("GetMoreDiamondsButton");
    WatchAdvert();
    EXPECT_EQ(Balance(), balance);
  }
  EXPECT_EQ(TextOf("Text_UnlockRandom"), "+200");
  Tap(Buy);
  Wait(UnlockTime);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(TextOf("Text_Diamonds"), "0");
}

TEST_F(SkinShopTest, ThreeAdvertUnlocksAreFollowedByAWaitThatOutlastsALaunch) {
  Open();
  for (int unlock = 0; unlock < 3; ++unlock) UnlockForAdvert();
  // One hat is owned from the start and three are won.
  EXPECT_THAT(Owned("hat"), SizeIs(4));
  EXPECT_EQ(Balance(), 0);
  EXPECT_FALSE(Player().CanTap(Advert));
  // The wait is about five minutes, and the seconds already gone are why only the beginning of the
  // text is compared.
  EXPECT_THAT(TextOf("TimerText"), testing::StartsWith("00:04:5"));

  // The clock is read before Relaunch and set after it, so two minutes pass across the launch: of
  // the five, a little under three are left.
  const LocalTime later = Use<Device>().LocalNow() + std::chrono::minutes(2);
  Relaunch();
  Use<Device>().SetLocalTime(later);
  Open();
  EXPECT_THAT(TextOf("TimerText"), testing::StartsWith("00:02:"));
  Use<Device>().SetLocalTime(later + std::chrono::minutes(3));
  UnlockForAdvert();
  EXPECT_THAT(Owned("hat"), SizeIs(5));
  // The count begins afresh after the wait, so this unlock is the first of the next three.
  EXPECT_EQ(Prefs().GetInt("NumberRewardProductUnlock"), 1);
}

TEST_F(SkinShopTest, AThirdAdvertThatDoesNotPayStillStartsAWaitThatCountsDownAndHoldsTheButton) {
  Open();
  for (int unlock = 0; unlock < 2; ++unlock) UnlockForAdvert();
  TapWhenReady(Advert);
  LeaveAdvert();
  Wait(1.5);
  const std::string first = TextOf("TimerText");
  EXPECT_THAT(first, testing::StartsWith("00:04:5"));
  EXPECT_FALSE(Player().CanTap(Advert)) << "the button is what the timer says";
  Wait(2);
  EXPECT_NE(TextOf("TimerText"), first) << "the timer counts down";
  EXPECT_FALSE(Player().CanTap(Advert));

  // Five minutes from here is past the end of a wait that has already run for some seconds. Its
  // end alone clears the count, with no further advert.
  Use<Device>().SetLocalTime(Use<Device>().LocalNow() + std::chrono::minutes(5));
  Wait(1.5);
  EXPECT_TRUE(Player().CanTap(Advert)) << "offered again once the wait is over";
  EXPECT_EQ(Prefs().GetInt("NumberRewardProductUnlock"), 0);
}

TEST(Countdown, NeverReadsSixtySeconds) {
  // Rounding has to come before the split into units: 119.7 is 120 seconds and so two minutes,
  // where rounding the seconds alone would give 00:01:60. A time below zero reads as zero.
  EXPECT_EQ(CountdownText(119.7), "00:02:00");
  EXPECT_EQ(CountdownText(3599.5), "01:00:00");
  EXPECT_EQ(CountdownText(-0.8), "00:00:00");
}

TEST_F(SkinShopTest, AnExclusiveSkinTakesThreeAdvertsAndComesOffOnAnOrdinaryShelf) {
  Open();
  // Even a price above the balance brings no unlock button to this shelf.
  shop::Catalogue()._groupCosts.at(3) = {900, 0, 900};
  Tap("Tab3");
  Wait(1.2);
  EXPECT_FALSE(Player().CanTap(Buy));
  EXPECT_FALSE(Player().CanTap(Advert));
  TapWhenReady("RewardUnlockButton");
  LeaveAdvert();
  // The advert left early counts for nothing, so the loop begins at 0/3, and at 2/3 the skin is
  // still not owned.
  for (const char* count : {"0/3", "1/3", "2/3"}) {
    Wait(1.5);
    EXPECT_EQ(TextOf("RewardUnlockButton"), count);
    EXPECT_THAT(Owned("skin"), SizeIs(0));
    Tap("RewardUnlockButton");
    WatchAdvert();
  }
  EXPECT_THAT(Owned("skin"), ElementsAre(400));
  // An exclusive skin stands in for hat, head and body together, hence one model here and three
  // again after Tab2.
  EXPECT_THAT(Worn(), ElementsAre("tavrin"));

  Relaunch();
  Open();
  EXPECT_THAT(Worn(), ElementsAre("tavrin"));
  Tap("Tab2");
  EXPECT_THAT(Worn(), ElementsAre("quiff", "boy", "shirt"));
  Relaunch();
  ReachStart();
  EXPECT_THAT(Worn(), SizeIs(3));
}

TEST_F(SkinShopTest, EveryExclusiveSkinsAdvertButtonWaitsForAnAdvertThatCanBeShown) {
  Open();
  // With 401 owned the list holds both kinds of button: its own is hidden and stays interactable
  // offline, while the others follow the network.
  Give(401);
  Tap("Tab3");
  const auto buttons = FindComponents<ExclusiveProductRewardButton>();
  ASSERT_THAT(buttons, SizeIs(Gt(2)));
  for (const bool isOnline : {false, true}) {
    Use<Device>().SetOnline(isOnline);
    Wait(1.1);
    EXPECT_EQ(Player().CanTap("RewardUnlockButton"), isOnline);
    for (const auto& button : buttons) {
      const bool isOwned = button->Owner().Parent()->Require<ProductModelMonoBehaviour>().ProductId() == 401;
      EXPECT_EQ(button->Owner().IsActive(), !isOwned);
      EXPECT_EQ(button->Owner().Require<Button>().interactable, isOnline || isOwned);
    }
  }
}

TEST_F(SkinShopTest, TheStorageComesWithASecondBladeAndHandsOverTheOneChosen) {
  ReachStart();
  EXPECT_FALSE(Player().CanTap("Button_ShopStorage"));
  Give(503);
  Give(514);
  Relaunch();
  // On the second visit the dragon is already in hand, so taking the saw again is a real change.
  for (int visit = 0; visit < 2; ++visit) {
    ReachStart();
    TapWhenReady("Button_ShopStorage");
    Wait(0.5);
    EXPECT_FALSE(Player().CanTap("Blade-501/Icon/Button_Choose"));
    Tap("Blade-503/Icon/Button_Choose");
    EXPECT_EQ(Hilt(), "saw");
    Drag(0.7f, -0.9f);
    Drag(0.7f, -0.9f);
    Tap("Blade-514/Icon/Button_Choose");
    TapWhenReady("Button_Back");
  }

  Relaunch();
  ReachStart();
  Command("press");
  Wait(0.3);
  EXPECT_EQ(Hilt(), "dragon");
  EXPECT_TRUE(BladeIsBuiltOf("dragon"));
}

// The shop can be put away while its advert plays; the unlock that the advert paid for waits for it.
TEST_F(SkinShopTest, AnUnlockPaidAfterTheShopHasClosedComesWhenItOpensAgain) {
  Open();
  const std::vector<int> before = Owned("hat");
  TapWhenReady(Advert);
  // The advert has to be up before the shop is hidden, so that its reward arrives with no shop on
  // the screen.
  WaitUntilShown("Button_AdClose");
  Manager().HideShopScreen();
  WatchAdvert();
  EXPECT_EQ(Owned("hat"), before) << "nothing is unlocked out of sight";
  ReachStart();
  Open();
  Wait(UnlockTime);
  EXPECT_EQ(Owned("hat").size(), before.size() + 1);
  // Opening once more shows that the debt was cleared when it was paid.
  Close();
  Open();
  Wait(UnlockTime);
  EXPECT_EQ(Owned("hat").size(), before.size() + 1) << "and only once";
}

// One advert is worth a hat but only a third of an exclusive skin, so giving the unlock on
// whichever shelf happens to be open would hand over the skin too cheaply.
TEST_F(SkinShopTest, AnOwedUnlockIsGivenOnTheShelfOnWhichItWasEarned) {
  Open();
  const std::vector<int> hats = Owned("hat");
  TapWhenReady(Advert);
  WaitUntilShown("Button_AdClose");
  Manager().HideShopScreen();
  WatchAdvert();
  // Whatever road leaves the shop on its exclusive shelf meanwhile, the hat is still owed.
  Prefs().SetInt("LastShopShelfIndex", 3);
  ReachStart();
  Open();
  Wait(UnlockTime);
  EXPECT_EQ(Owned("hat").size(), hats.size() + 1);
  EXPECT_THAT(Owned("skin"), SizeIs(0)) << "no exclusive skin for one advert";
}

/// Hears which clips start.
struct ClipsHeard : Trackable {
  ClipsHeard() {
    Use<Audio>().started.Subscribe(*this,
                                   [this](const AudioClip& clip, Playback) { names.push_back(clip.name); });
  }
  // Views of the clips' names, not copies, so they hold only as long as those names do.
  std::vector<std::string_view> names;
};

TEST_F(SkinShopTest, AnExclusiveSkinWonAfterTheShopIsPutAwayIsAppliedWithItsEventAndSound) {
  Open();
  Tap("Tab3");
  for (int advert = 0; advert < 2; ++advert) {
    TapWhenReady("RewardUnlockButton");
    WatchAdvert();
  }
  const std::string_view clip =
      RequireObject(SkinShop::SoundsName).Require<ShopSoundsMonoBehaviour>().switchExclusiveItemClip.name;
  TapWhenReady("RewardUnlockButton");
  WaitUntilShown("Button_AdClose");
  Manager().HideShopScreen();
  // Listening starts here and the events are emptied here, so the tab and the first two adverts
  // leave no trace in what is checked.
  const ClipsHeard heard;
  TakeEvents();
  WatchAdvert();
  EXPECT_THAT(Owned("skin"), ElementsAre(400));
  EXPECT_THAT(Worn(), ElementsAre("tavrin"));
  EXPECT_THAT(TakeEvents(), Contains(testing::StartsWith("New Item Applied")));
  EXPECT_THAT(heard.names, Contains(clip));
}

TEST_F(SkinShopTest, DiamondsForAnAdvertArePaidWhenTheCounterIsPutAway) {
  Open();
  const int balance = Balance();
  TapWhenReady("GetMoreDiamondsButton");
  WaitUntilShown("Button_AdClose");
  RequireObject("GlobalDiamonds").SetActive(false);
  WatchAdvert();
  EXPECT_GT(Balance(), balance);
}

}  // namespace
}  // namespace dorvane
