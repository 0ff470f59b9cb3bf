/*
 * Follows the VIP subscription from its offer to its lapse. A purchase hands over the blades and
 * exclusive skins, and saves a record of those owned before, one digit for each; when the store
 * reports that the subscription is over, the record decides what is taken back. A store that is
 * slow or down has said nothing, so what was granted stays until it answers. Other tests cover
 * when the offer opens, its prices and terms, the fading of its dimming and the snapping of its
 * carousel.
 */
#include "content/theme.h"
#include "engine/ui/image.h"
#include "game/localization/localized_texts.h"
#include "game/purchases/iap_manager.h"
#include "game/subscription/reward_for_vip_subscribe.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/subscription/subscription_texts.h"
#include "game/subscription/vip_scroll_view_controller.h"
#include "support/shop_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char Offer[] = "FirstOption/Card";

// Both ends are included, so Range(500, 514) is all fifteen blades; a first above last gives an
// empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

class VipSubscriptionTest : public ShopTest {
 protected:
  /// Past the first launch, which never offers the subscription, and before the missions.
  VipSubscriptionTest() {
    Prefs().SetInt("FirstLaunch", 0);
    Prefs().SetInt("Level", 3);
  }

  /// A new launch, with the store in this condition from the start.
  void RelaunchWithStore(std::string_view condition) {
    Relaunch();
    // Sent before anything is waited for, so the store has no time to answer in its usual
    // condition.
    Command(fmt::format("store {}", condition));
    WaitUntilShown("GlobalDiamonds");
    ClearPopUps();
  }

  /// A tenth level on which neither the missions nor the daily bonus open, so that the offer opens twice.
  void ReachTenthLevelAlone() {
    // The launch on level 9 uses up the day's missions and an offer, so the launch on level 10
    // meets nothing but the offer that the level itself brings.
    Prefs().SetInt("Level", 9);
    Relaunch();
    Wait(2);
    ClearPopUps();  // The day's missions, and this launch's offer.
    Prefs().SetInt("Level", 10);
    Relaunch();
    AwaitOffer();
  }

  static bool IsGranted() { return Prefs().GetInt("IsSubscribed") == 1; }
  // Tells whether the product is the one in use within its type, which is more than being owned.
  static bool IsActive(int id) { return shop::Catalogue().IsProductActive(ProductWithId(id).TypeId, id); }
  static std::vector<int> Blades() { return Owned(ProductsContainer::BladesId); }
  static std::vector<int> Skins() { return Owned(ProductsContainer::SkinId); }
};

TEST_F(VipSubscriptionTest, APurchaseGrantsEverythingOutlastsASlowAndADeadStoreAndLapsesToWhatWasOwned) {
  AwaitOffer();
  // A blade owned besides the first gives the lapse something to leave behind; without it, taking
  // back too much would be harder to notice.
  Give(503);
  const std::vector<std::string> look = Worn();
  EXPECT_EQ(TextOf("Week/Text_Period"), "7 DAYS");
  EXPECT_EQ(TextOf("Week/Text_OldPrice"), "15.99 USD");
  EXPECT_EQ(TextOf("Week/Text_Price"), "4.99 USD");
  EXPECT_EQ(TextOf("Text_WeekPrice"), "4.99 USD / WEEK") << "the weekly price, not the No-Ads one";
  EXPECT_EQ(TextOf("Button_SubscribeMonth/Face/Text_Price"), "12.99 USD");

  TapWhenReady(BuyWeek);
  TapWhenReady("Button_StoreCancel");
  WaitUntilHidden("Sheet");
  Wait(0.2);
  // The cancelled sheet must neither close the offer nor grant anything, as the purchase below
  // starts from the same card.
  EXPECT_TRUE(Player().CanTap(BuyWeek)) << "a cancel leaves the offer open";
  EXPECT_FALSE(IsGranted());
  EXPECT_THAT(Blades(), ElementsAre(500, 503));

  Subscribe();
  EXPECT_EQ(Blades(), Range(500, 514));
  EXPECT_EQ(Skins(), Range(400, 414));
  // The places count from 500, so the ones at places 0 and 3 are 500 and 503. The record tells the
  // state before the grant, although all fifteen blades are owned by now.
  EXPECT_EQ(Prefs().GetString("CurrentStateBlades"), "100100000000000");
  EXPECT_EQ(Prefs().GetString("CurrentStateExclusives"), "000000000000000");
  Tap("VipReward/Card/Button_Claim");
  EXPECT_EQ(Balance(), 100'000) << "his from the claim on";
  WaitUntil([this] { return Player().CanTap("StartScreen/Button_Settings"); });
  EXPECT_FALSE(IsShown("Button_VipSubscription"));
  // The one failure is the cancelled sheet; the purchase that went through must not add another.
  EXPECT_THAT(TakeEvents(), Contains("Vip Subscribe Fail").Times(1));
  // Puts on a skin that came with the subscription, so that the lapse has to take away something
  // in use.
  shop::GrantAndUse(ProductWithId(405));

  // While the store says nothing, nothing is taken back; nor when it cannot start at all.
  for (const char* condition : {"slow", "down"}) {
    RelaunchWithStore(condition);
    // Long enough for the slow store to have answered, whereas the one that is down never does.
    Wait(12);
    EXPECT_TRUE(IsGranted()) << condition;
    EXPECT_EQ(Blades(), Range(500, 514)) << condition;
    EXPECT_EQ(Skins(), Range(400, 414)) << condition;
  }

  Relaunch();
  Command("store expire");
  WaitUntilShown("GlobalDiamonds");
  Wait(1);
  EXPECT_FALSE(IsGranted());
  // The two blades marked 1 stay and the other thirteen go. The record of the skins is all zeros,
  // so none of them is left, and the hero returns to the look noted before the purchase.
  EXPECT_THAT(Blades(), ElementsAre(500, 503));
  EXPECT_TRUE(IsActive(503));
  EXPECT_THAT(Skins(), IsEmpty());
  EXPECT_FALSE(IsActive(405)) << "a skin that was taken back is not worn";
  EXPECT_EQ(Worn(), look);
  ClearPopUps();
  EXPECT_TRUE(IsShown("Button_VipSubscription"));
}

// Each remote value of the rule, asked level by level: "day" marks a level start with the daily bonus, "late"
// one on which something else shows first.
TEST_F(VipSubscriptionTest, TheShowRuleFollowsItsRemoteValues) {
  // One question to the rule and its answer. In {20, false, true} the third value is late: the
  // level would be due, but something else shows first.
  struct Ask {
    int level;
    bool due;
    bool late = false, day = false;
  };
  // The asks go to one pop-up in this order, and an earlier one can change the answer to a later
  // one, so they cannot be shuffled.
  struct Case {
    const char* remote;
    std::vector<Ask> asks;
  };
  // With the defaults 10 is due once and not again; 20 comes late, so its turn passes to 21 and is
  // used up there, which leaves 22 without one. A start of 7 gives 7, 17 and 27, steps of ten, so
  // 10 drops out. Frequency index -1 makes 3, 4 and 5 all due, but with a start of 5 beside it
  // only 5 is. A daily bonus holds the offer back unless vipsub_daily_shown is set, and then even
  // a late start is due. Option index 0 shows nothing on 10 or 20.
  const Case cases[] = {
      {"{}", {{9, false}, {10, true}, {10, false}, {20, false, true}, {21, true}, {22, false}}},
      {R"({"vipsub_level_start": 7})", {{6, false}, {7, true}, {10, false}, {17, true}, {27, true}}},
      {R"({"vipsub_display_frequency_index": 0, "vipsub_level_start": 12})",
       {{10, false}, {12, true}, {24, false}}},
      {R"({"vipsub_display_frequency_index": -1})", {{3, true}, {4, true}, {5, true}}},
      {R"({"vipsub_display_frequency_index": -1, "vipsub_level_start": 5})",
       {{4, false}, {5, true}, {6, false}}},
      {"{}", {{3, false, false, true}}},
      {R"({"vipsub_daily_shown": true})", {{3, true, true, true}, {4, false}, {5, false, true, false}}},
      {R"({"vipsub_option_index": 0})", {{10, false}, {20, false}}},
  };
  for (const Case& sample : cases) {
    SCOPED_TRACE(sample.remote);
    // The launch asks the rule for its own level, which no case asks again.
    Prefs().SetInt("Level", 99);
    // Cleared so that a showing noted in the case before does not answer for this one.
    Prefs().SetInt("IsShowLevelVipSubShowing", 0);
    RelaunchWithRemote(sample.remote);
    // The manager may not exist yet, so the handle is tested before ownership is asked for.
    WaitUntil([] {
      const auto store = FindComponent<IAPManager>();
      return store && store->IsOwnershipKnown();
    });
    WaitUntilShown("GlobalDiamonds");
    auto& popUp = *RequireObject("QuillmarScreens").GetInChildren<ShowVipSubPopUp>(true);
    for (const Ask& ask : sample.asks)
      EXPECT_EQ(popUp.IsShowScreen(ask.level, ask.late, ask.day), ask.due) << "level " << ask.level;
  }
}

// A save from before the subscription, or a damaged record, does not say what to take back.
TEST_F(VipSubscriptionTest, ALapseWithNoWholeRecordTakesNothing) {
  // The second record stops after four of the fifteen digits, and the third has fifteen places but
  // ends in an x. Neither may be followed in part: doing so would take back 405 or a blade on a
  // guess.
  for (const char* record : {"", "1001", "10010000000000x"}) {
    SCOPED_TRACE(record);
    Relaunch();
    WaitUntilShown("GlobalDiamonds");
    Give(503);
    Give(405);
    // Written straight into the save with no purchase behind it, so the next launch finds a grant
    // that the store does not confirm and ends it.
    Prefs().SetInt("IsSubscribed", 1);
    Prefs().SetString("CurrentStateBlades", record);
    Prefs().SetString("CurrentStateExclusives", record);
    Relaunch();
    WaitUntilShown("GlobalDiamonds");
    Wait(1);
    EXPECT_FALSE(IsGranted()) << "the lapse is done";
    EXPECT_THAT(Blades(), ElementsAre(500, 503));
    EXPECT_THAT(Skins(), ElementsAre(405));
    // Which of the two is in use is left open; what matters is that one of them is.
    EXPECT_TRUE(IsActive(500) || IsActive(503)) << "the hero keeps a blade";
  }
}

TEST_F(VipSubscriptionTest, EveryPriceFollowsALateStoreInTheLanguagesNumbers) {
  // Set before the launch, so that the texts are in German from the start, with a comma in the
  // prices.
  options.language = "de";
  Relaunch();
  Command("store slow");
  AwaitOffer();
  EXPECT_EQ(TextOf("Text_WeekPrice"), "1,99 USD / WOCHE") << "the stand-in, until the store answers";
  EXPECT_FALSE(Player().CanTap(BuyWeek)) << "nothing to buy yet";
  EXPECT_EQ(TextOf("Button_SubscribeMonth/Face/Text_Price"), "19,99 USD");
  WaitUntil([] { return FindComponent<IAPManager>()->IsOwnershipKnown(); }, 12);
  Wait(0.1);
  EXPECT_EQ(TextOf("Week/Text_Price"), "4,99 USD");
  EXPECT_EQ(TextOf("Text_WeekPrice"), "4,99 USD / WOCHE");
  EXPECT_EQ(TextOf("Button_SubscribeMonth/Face/Text_Price"), "12,99 USD");
  EXPECT_THAT(TextOf("Text_Terms"), testing::HasSubstr("4,99 USD"));
  EXPECT_TRUE(Player().CanTap(BuyWeek));
}

TEST_F(VipSubscriptionTest, ASecondGrantKeepsTheRecordOfTheFirstAndALateStoreGrantsWhatIsMissing) {
  AwaitOffer();
  Give(507);
  Subscribe("Button_SubscribeMonth");
  auto& reward = RequireObject("NoAdsVipSubscriptionPopUp").Require<RewardForVipSubscribeMono>();
  // By now all fifteen blades are owned, so a record taken anew would be fifteen ones, and a later
  // lapse would take nothing back. The first record, with 500 and 507, has to stand.
  reward.GetReward();
  EXPECT_EQ(Prefs().GetString("CurrentStateBlades"), "100000010000000");
  const RewardForVipSubscribePresenterImpl presenter(reward);
  // GetProductId gives a position in Products(), not an id, hence the lookup. An unknown id gives
  // 0, which is a valid position as well, so the result alone does not tell a caller that nothing
  // was found.
  EXPECT_EQ(shop::Catalogue().Products()[presenter.GetProductId(507)]->Id, 507);
  EXPECT_EQ(presenter.GetProductId(-1), 0u) << "no product has it";

  // The grant is lost, as if saved on another device: the store's word brings it back.
  reward.ReturnReward();
  EXPECT_THAT(Blades(), ElementsAre(500, 507));
  RelaunchWithStore("slow");
  EXPECT_FALSE(IsGranted());
  // Just after the launch the store is still silent and nothing is granted; within these 11
  // seconds it answers, and the missing grant follows.
  Wait(11);
  EXPECT_TRUE(IsGranted());
  EXPECT_EQ(Blades(), Range(500, 514));
  EXPECT_EQ(Prefs().GetString("CurrentStateBlades"), "100000010000000");
}

TEST_F(VipSubscriptionTest, OnATenthLevelTheOfferWaitsForTheMissionsAndASecondPurchaseIsOneRequest) {
  Prefs().SetInt("Level", 10);
  TapWhenReady("DailyMissions/Button_Close");
  AwaitOffer();
  Subscribe();
  const std::string record = Prefs().GetString("CurrentStateBlades");
  Tap("VipReward/Card/Button_Claim");
  WaitUntil([this] { return Player().CanTap("StartScreen/Button_Settings"); });
  // Gives a second opening time to come, as it would on a tenth level for one who has not
  // subscribed.
  Wait(2);
  EXPECT_FALSE(IsShown(Offer));
  TakeEvents();

  // The listeners of the first showing are gone, and the record of the first grant stands.
  Manager().ShowVipSubscriptionScreen();
  TapWhenReady("Button_SubscribeMonth");
  TapWhenReady("Button_StoreBuy");
  WaitUntilShown("VipReward/Card");
  EXPECT_THAT(TakeEvents(), Not(Contains("Vip Subscribe Fail")));
  EXPECT_EQ(Prefs().GetString("CurrentStateBlades"), record);
}

// The level flow opens it, and so does the tenth level's controller once the start screen stands alone again.
TEST_F(VipSubscriptionTest, OnATenthLevelWithNothingElseToShowItComesTwiceAndLeadsBackToTheStart) {
  ReachTenthLevelAlone();
  // Drops the event of the first opening, so that the single one counted below belongs to the
  // second.
  TakeEvents();
  TapWhenReady("FirstOption/Card/Button_Close");
  Wait(1);
  ASSERT_TRUE(Player().CanTap(BuyWeek)) << "the second opening shows";
  TapWhenReady("FirstOption/Card/Button_Close");
  WaitUntil([this] { return Player().CanTap("StartScreen/Button_Settings"); });
  EXPECT_THAT(TakeEvents(), Contains("Vip Subscribe Shown").Times(1));
  EXPECT_FALSE(IsShown(Offer));
}

// The close lets the card go first, and then HidePopUp fades the dimming round it, which a quick reopening
// brings back.
TEST_F(VipSubscriptionTest, ItsDimmingFadesOutAsItClosesAndComesBackWhenItReopensMeanwhile) {
  AwaitOffer();
  // The dimming is the card's parent, and the image that carries its shade is the parent's first
  // child.
  const Object& dimming = *FindComponent<ShowVipSubPopUp>()->firstOption->Parent();
  const Image& dim = dimming.Child(0).Require<Image>();
  const float shade = dim.color.a;
  EXPECT_FLOAT_EQ(shade, theme::Dimming.a);

  // Closes the offer and notes the shade at each poll until the given condition holds. The dimming
  // is noted only while active, so the poll that finds it switched off adds no value to the list.
  const auto closeAndWatch = [&](const std::function<bool()>& until) {
    std::vector<float> alphas;
    Tap("FirstOption/Card/Button_Close");
    WaitUntil([&] {
      if (dimming.IsActive()) alphas.push_back(dim.color.a);
      return until();
    });
    return alphas;
  };
  const std::vector<float> faded = closeAndWatch([&] { return !dimming.IsActive(); });
  EXPECT_FALSE(IsShown(Offer));
  // More than ten readings tell a fade from a jump. The order check lets equal neighbours pass, so
  // the full shade may stand while the card leaves, but it may never rise again.
  ASSERT_GT(faded.size(), 10u);
  EXPECT_TRUE(std::ranges::is_sorted(faded, std::greater<>()));
  EXPECT_FLOAT_EQ(faded.front(), shade) << "it stays until the card is gone";
  EXPECT_LT(faded.back(), shade / 4);

  Manager().ShowVipSubscriptionScreen();
  AwaitOffer();
  // Stops watching below half the shade, with the fade still under way, so the screen is shown
  // again in the middle of it. A fade that ran on would leave the shade too light at the end.
  closeAndWatch([&] { return dim.color.a < shade / 2; });
  Manager().ShowVipSubscriptionScreen();
  Wait(1);
  EXPECT_TRUE(Player().CanTap(BuyWeek));
  EXPECT_FLOAT_EQ(dim.color.a, shade);
}

TEST_F(VipSubscriptionTest, OneWhoSubscribesAtTheFirstOpeningIsNotOfferedItAgain) {
  ReachTenthLevelAlone();
  Subscribe();
  Tap("VipReward/Card/Button_Claim");
  WaitUntil([this] { return Player().CanTap("StartScreen/Button_Settings"); });
  Wait(2);
  EXPECT_FALSE(IsShown(Offer));
  EXPECT_TRUE(Player().CanTap("StartScreen/Button_Settings"));
}

TEST_F(VipSubscriptionTest, ASubscriberGetsHisDiamondsBeforeTheDailyBonus) {
  options.date = ParseLocalTime("2027-03-01T10:00");
  Relaunch();
  AwaitOffer();
  Subscribe();
  Tap("VipReward/Card/Button_Claim");
  WaitUntilHidden("VipReward/Card");

  // The next day both the subscriber's diamonds and the daily bonus are due, and the half second
  // below gives the bonus time to appear out of turn.
  options.date = ParseLocalTime("2027-03-02T10:00");
  Relaunch();
  WaitUntilShown("VipReward/Card");
  Wait(0.5);
  EXPECT_FALSE(IsShown("DailyBonusPopUp"));
  Tap("VipReward/Card/Button_Claim");
  WaitUntilShown("DailyBonusPopUp/Card");
  // 100'000 from the day of the purchase and as much from this one; the daily bonus is open but
  // not yet claimed.
  EXPECT_EQ(Balance(), 200'000);
}

TEST_F(VipSubscriptionTest, TheCarouselSnapsToWholePagesAndTheTermsCarryTheWeeklyPrice) {
  AwaitOffer();
  auto& carousel = *FindComponent<VipScrollViewController>();
  const auto contentX = [&] { return carousel.scrollView->content->AnchoredPosition().x; };
  // A page is as wide as the view, and the content moves left, so page 2 stands at -2 * page.
  const float page = carousel.scrollView->Owner().Require<UiRect>().Size().x;
  EXPECT_EQ(carousel.ActivePage(), 0);
  const auto dots = RequireObject("Dots").Children();
  Tap(dots[2]->Path());
  // After 0.2 seconds the content is still on its way; after 0.5 it must stand exactly on the
  // page, since the comparison allows no tolerance.
  Wait(0.2);
  EXPECT_GT(contentX(), -2 * page);
  Wait(0.3);
  EXPECT_EQ(contentX(), -2 * page);
  EXPECT_EQ(carousel.ActivePage(), 2);
  EXPECT_EQ(dots[2]->Require<Image>().color, carousel._selectedColor);
  EXPECT_EQ(dots[0]->Require<Image>().color, carousel._normalColor);
  const auto lightness = [](Color color) { return color.r + color.g + color.b; };
  EXPECT_LT(lightness(carousel._selectedColor), lightness(carousel._normalColor))
      << "on the white card the current page's dot is the darkest";

  Drag(0.3f, 0.1f);
  Wait(0.5);
  EXPECT_EQ(carousel.ActivePage(), 1) << "a drag towards the start snaps back a page";

  const std::string terms = TextOf("Text_Terms");
  EXPECT_THAT(terms, testing::HasSubstr("charged 4.99 USD."));
  EXPECT_THAT(terms, testing::HasSubstr("your Google Play."));
  // A percent sign left over would mean a placeholder that was not filled in.
  EXPECT_THAT(terms, Not(testing::HasSubstr("%")));
  TapWhenReady("Button_TermsOfService");
  EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre("https://tolvenix.example/terms.html"));
}

TEST(VipTermsTest, EveryLanguageLosesThePlaceholdersAndAPlainTextStaysAsItIs) {
  EXPECT_EQ(MainTextOfTermsL10N::Fill("No placeholder here.", "4.99 USD", "P"), "No placeholder here.");
  // A policy placeholder that closes the text is dropped together with its full stop, although a
  // policy is given; one in the middle of a sentence is replaced.
  EXPECT_EQ(
      MainTextOfTermsL10N::Fill("Pay %price% to %storeAccount%. Accept: %privacyPolicy%.", "4.99 USD", "P"),
      "Pay 4.99 USD to Google Play. Accept: ");
  EXPECT_EQ(MainTextOfTermsL10N::Fill("Accept %privacyPolicy% now.", "4.99 USD", "the policy"),
            "Accept the policy now.");
  // Runs through each language's own text, because a placeholder that a translation spells
  // differently would stay in it and leave its percent signs.
  for (const ILocalizedGame* table : {&EnglishGameL10N, &RussianGameL10N, &SpanishGameL10N, &GermanGameL10N,
                                      &FrenchGameL10N, &ItalianGameL10N, &PortugueseGameL10N,
                                      &ChineseGameL10N, &JapaneseGameL10N, &KoreanGameL10N, &ThaiGameL10N}) {
    EXPECT_THAT(
        MainTextOfTermsL10N::Fill(std::string(table->MainTextOfTerms), "4.99 USD", table->PrivacyPolicy),
        Not(testing::HasSubstr("%")))
        << table->MainTextOfTerms;
  }
}

TEST(VipCarouselTest, ADragSnapsTowardsWhereItWentAndNotPastEitherEnd) {
  constexpr float Page = 600, Last = 1200;
  struct Case {
    float end;
    std::optional<float> target;
  };
  // The drag starts on the middle page, at -600. Ending at -650 or -750 it went onwards and snaps
  // to -1200; ending at -550 or -450 it went back and snaps to 0, so the direction decides and not
  // the length. At 0, past it at 50, or at -1200 the content is already at an end, and there is no
  // target.
  for (const Case c :
       {Case{-650, -1200}, {-750, -1200}, {-550, 0}, {-450, 0}, {0, {}}, {50, {}}, {-1200, {}}}) {
    EXPECT_EQ(VipScrollViewController::SnapTarget(-600, c.end, Page, Last), c.target) << c.end;
  }
}

}  // namespace
}  // namespace dorvane
