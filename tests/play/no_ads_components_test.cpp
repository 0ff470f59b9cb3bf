// The No-Ads parts that no screen of the game carries, each set on a canvas of its own over a real level.
#include "content/kit/kit.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/offers/hide_pop_up.h"
#include "game/offers/iap_change_button.h"
#include "game/offers/no_ads_button.h"
#include "game/offers/no_ads_button_state.h"
#include "game/offers/sale_dress.h"
#include "game/offers/show_no_ads.h"
#include "game/offers/timer_mono.h"
#include "game/purchases/iap_manager.h"
#include "game/purchases/localized_price.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/purchase_processor.h"
#include "game/purchases/restore_button.h"
#include "game/startup/tools_finder.h"
#include "support/screens_test.h"

namespace dorvane {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class NoAdsComponentsTest : public ScreensTest {
 protected:
  /// Builds the fixture on a canvas of its own, over everything, and lets it start.
  Object& Spawn(const std::function<void(ui::Node)>& build) {
    Object& root = Object::Spawn("Fixture", {}, [&](Object& canvas) {
      Canvas::AddTo(canvas, 50);
      build(ui::Group(canvas, "Root").Filling());
    });
    _fixtures.emplace_back(root);
    return root;
  }
  static Label& Text(ui::Node parent, std::string name, std::string words = "") {
    return ui::Text(parent, std::move(name), std::move(words), theme::Inked(theme::BodyText), {400, 80})
        .As<Label>();
  }
  /// Whether the part of that name, in any fixture still there, is switched on.
  bool Active(std::string_view name) const { return Part(name).IsActiveSelf(); }
  Object& Part(std::string_view name) const {
    for (const Handle<Object>& fixture : _fixtures) {
      if (!fixture) continue;
      for (const auto& rect : fixture->GetAllInChildren<UiRect>(true))
        if (rect->Owner().Name() == name) return rect->Owner();
    }
    throw std::runtime_error(fmt::format("No fixture has a part named {}", name));
  }
  static bool Spinning() {
    return FindComponent<PurchaseProcessingScreen>()
        ->Owner()
        .Child(PurchaseProcessingScreen::Scren)
        .IsActive();
  }
  void BuyNoAdsOnTheStartScreen() {
    TapWhenReady("Button_NoAds");
    TapWhenReady("Button_StoreBuy");
    WaitUntil([] { return FindComponent<IAPManager>()->IsNoAdsPurchased(); });
  }
  std::vector<Handle<Object>> _fixtures;

  void SetTimeOfDay(std::string_view time) {
    Use<Device>().SetLocalTime(ParseLocalTime(fmt::format("2027-04-15T{}", time)));
  }
};

/// Two variants with a mark from level 5 each; the second variant starts on, to show it is left as it is.
NoAdsButtonChanger& ButtonChanger(ui::Node root) {
  auto& changer = root->Add<NoAdsButtonChanger>();
  for (const char* name : {"VariantA", "VariantB"}) {
    const auto variant = ui::Button(root, name, theme::Stop, &ILocalizedUI::RemoveAds, "no_ads");
    auto& button = variant->Add<NoAdsButton>();
    button.levelWhichWhoButton = 5;
    button.notification = ui::Icon(variant, std::string(name) + "Mark", "star", 60).Off();
    variant.As<Button>().clicked.Subscribe(changer, &NoAdsButtonChanger::NoAdsButtonClick);
    changer.buttonOptions.emplace_back(variant.Off());
  }
  return changer;
}

TEST_F(NoAdsComponentsTest, TheButtonChangerShowsTheChosenVariantWithItsMarkUntilNoAdsIsOwned) {
  struct Case {
    const char* remote;
    int level;
    bool a, aMark;
  };
  // Option 2 shows the second variant; option 5 has none, and takes the first.
  for (const Case& sample : {Case{"{}", 5, true, true}, Case{"{}", 4, true, false},
                             Case{R"({"noads_popup_option_index": 5})", 6, true, true},
                             Case{R"({"noads_popup_option_index": 0})", 6, false, false}}) {
    SCOPED_TRACE(sample.remote);
    RelaunchWithRemote(sample.remote);
    Prefs().SetInt("Level", sample.level);
    ReachStart();
    Spawn([](ui::Node root) { ButtonChanger(root); });
    Wait(0.1);
    EXPECT_EQ(Active("VariantA"), sample.a);
    EXPECT_EQ(Active("VariantAMark"), sample.aMark);
    EXPECT_FALSE(Active("VariantB"));
  }

  RelaunchWithRemote(R"({"noads_popup_option_index": 2})");
  Prefs().SetInt("Level", 7);
  ReachStart();
  Object& fixture = Spawn([](ui::Node root) { ButtonChanger(root); });
  Wait(0.1);
  EXPECT_FALSE(Active("VariantA"));
  EXPECT_TRUE(Active("VariantBMark"));
  TakeEvents();
  TapWhenReady("VariantB");
  EXPECT_THAT(TakeEvents(), ElementsAre("No Ads Clicked"));

  BuyNoAdsOnTheStartScreen();
  fixture.SetActive(false);
  fixture.SetActive(true);
  EXPECT_FALSE(Active("VariantB")) << "an owner is offered no variant";
}

/// The panel's parts, with the VIP button only when asked for.
void ButtonStatePanel(ui::Node root, bool withVip) {
  const auto panel = ui::Group(root, "Panel").Filling();
  for (const char* part : {NoAdsButtonState::BackGroundName, NoAdsButtonState::PreviewName})
    ui::Panel(panel, part, theme::Paper, {300, 300});
  const auto content = ui::Group(panel, NoAdsButtonState::ShowContent).Filling();
  ui::Button(ui::Group(content, NoAdsButtonState::NoAds), "Button_PanelNoAds", theme::Stop, "No Ads");
  if (withVip)
    ui::Button(ui::Group(content, NoAdsButtonState::VipSubscribe), "Button_PanelVip", theme::Gold, "VIP");
  panel->Add<NoAdsButtonState>();
}

TEST_F(NoAdsComponentsTest, TheButtonStateGreysWhatCannotBeBoughtAndEmptiesThePanelForAnOwner) {
  ReachStart();
  Spawn([](ui::Node root) { ButtonStatePanel(root, true); });
  EXPECT_TRUE(Part("Button_PanelNoAds").Require<Button>().interactable);
  EXPECT_TRUE(Part("Button_PanelVip").Require<Button>().interactable);

  RelaunchWithRemote(R"({"vipsub_option_index": 0})");
  ReachStart();
  Spawn([](ui::Node root) { ButtonStatePanel(root, true); });
  EXPECT_TRUE(Part("Button_PanelNoAds").Require<Button>().interactable);
  EXPECT_FALSE(Part("Button_PanelVip").Require<Button>().interactable);

  RelaunchWithRemote(R"({"noads_popup_option_index": 0, "vipsub_option_index": 0})");
  ReachStart();
  Spawn([](ui::Node root) { ButtonStatePanel(root, false); });
  EXPECT_FALSE(Part("Button_PanelNoAds").Require<Button>().interactable) << "and no VIP button needed";

  Relaunch();
  ReachStart();
  BuyNoAdsOnTheStartScreen();
  Spawn([](ui::Node root) { ButtonStatePanel(root, true); });
  for (const char* part : {"BackGround", "Preview", "ShowContent"}) EXPECT_FALSE(Active(part)) << part;
  EXPECT_TRUE(Part("Button_PanelVip").Require<Button>().interactable) << "the buttons stay as they are";
}

TEST_F(NoAdsComponentsTest, ThePurchaseProcessorPaysItsRewardAtOnceAndClosesThePopUp) {
  ReachStart();
  Spawn([](ui::Node root) {
    const auto popUp = ui::Group(root, "PurchasePopUp").Filling();
    ui::Dim(popUp);
    const auto card = ui::Card(popUp, "No Ads", 900);
    ui::DiamondFlight(ui::Group(popUp, PurchaseProcessor::PriceName), "Diamonds");
    ui::Group(popUp, PurchaseProcessor::EntryForDiamondName).At({0, 200});
    popUp->Add<HidePopUp>();
    auto& processor = popUp->Add<PurchaseProcessor>();
    processor.rewardForBuy = 500;
    // The pop-up's own buy button: the press, then the store's answer.
    ui::Button(card, "Button_PopUpBuy", theme::Go, "Buy")
        .As<Button>()
        .clicked.Subscribe(processor, [&processor] {
          processor.ClickPurchaseButton();
          ToolsFinder::Find().GetIAPManager().BuyProduct(IAPProduct::NoAds, IAPProductCartType::StartScreen,
                                                         Callback<bool>(processor, [&processor](bool bought) {
                                                           bought ? processor.PurchaseSucceeded()
                                                                  : processor.PurchaseFail();
                                                         }));
        });
  });
  TapWhenReady("Button_PopUpBuy");
  EXPECT_TRUE(Spinning());
  TapWhenReady("Button_StoreCancel");
  WaitUntil([&] { return !Spinning(); });
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(Active("PurchasePopUp"));

  TakeEvents();
  TapWhenReady("Button_PopUpBuy");
  TapWhenReady("Button_StoreBuy");
  WaitUntil([&] { return !Spinning(); });
  EXPECT_EQ(Balance(), 500) << "paid as the store answers";
  Wait(2.3);
  EXPECT_TRUE(Active("PurchasePopUp"));
  Wait(0.4);
  EXPECT_FALSE(Active("PurchasePopUp")) << "closed 2.5 s after the purchase";
  EXPECT_EQ(Balance(), 500);
  EXPECT_THAT(TakeEvents(), testing::Contains("NoAds Purchased"));
}

TEST_F(NoAdsComponentsTest, TheRestoreButtonIsThereOnlyOnTheIPhoneAndRestoresThere) {
  const auto spawn = [this] {
    Spawn([](ui::Node root) {
      ui::Button(root, "Button_RestoreFixture", theme::Neutral, &ILocalizedUI::RestorePurchases)
          ->Add<RestoreButton>();
    });
  };
  ReachStart();
  spawn();
  Wait(0.1);
  EXPECT_FALSE(Active("Button_RestoreFixture"));

  Use<Device>().SetPlatform(DevicePlatform::IPhone);
  Relaunch();
  Use<Device>().SetPlatform(DevicePlatform::IPhone);
  ReachStart();
  spawn();
  TakeEvents();
  TapWhenReady("Button_RestoreFixture");
  WaitUntil([] { return !Spinning(); });
  Wait(0.5);
  EXPECT_THAT(TakeEvents(), ElementsAre("Restore Purchases", "Purchases Restored"));
}

TEST_F(NoAdsComponentsTest, TheNoAdsPriceIsTheStoresOrAStandInWhileTheStoreHasNone) {
  struct Case {
    bool isFakePrice, saveText;
    const char* known;
    const char* unknown;
  };
  for (const Case& sample :
       {Case{false, false, "1.99 USD", "1.99 USD"}, Case{true, false, "1.99 USD", "7.99 USD"},
        Case{true, true, "Only 1.99 USD", "Only 7.99 USD"}}) {
    for (const bool storeDown : {false, true}) {
      Relaunch();
      if (storeDown) Command("store down");
      ReachStart();
      Spawn([&](ui::Node root) {
        auto& price = Text(root, "Text_Price", "Only").Owner().Add<LocalizedPrice>();
        price.isFakePrice = sample.isFakePrice;
        price.saveText = sample.saveText;
      });
      Wait(0.1);
      EXPECT_EQ(TextOf("Text_Price"), storeDown ? sample.unknown : sample.known);
    }
  }
}

TEST_F(NoAdsComponentsTest, TheOlderPopUpKeepsTheBannerAwayAndAnswersItsLevelRule) {
  Prefs().SetInt("Level", 2);
  ReachStart();
  WaitUntilShown("Button_AdBanner");
  auto& popUp = *Spawn([](ui::Node root) {
                   auto& showNoAds = root->Add<ShowNoAds>();
                   for (const char* name : {"OptionA", "OptionB"}) {
                     const auto option = ui::Group(root, name).Filling();
                     ui::Card(option, "No Ads", 600);
                     showNoAds.options.emplace_back(option.Off());
                   }
                 }).GetInChildren<ShowNoAds>();
  Wait(0.1);
  TakeEvents();
  popUp.ShowNoAdsScreen();
  EXPECT_TRUE(Active("OptionA"));
  EXPECT_FALSE(Active("OptionB"));
  EXPECT_THAT(TakeEvents(), ElementsAre("No Ads Pop Up Shown"));
  Wait(1);
  EXPECT_FALSE(IsShown("Button_AdBanner"));
  popUp.HideScreen();
  WaitUntilShown("Button_AdBanner");

  // Levels 50, 60, 70 and so on, each once; a pop-up put off comes at the next question.
  EXPECT_FALSE(popUp.IsShowScreen(49, false));
  EXPECT_TRUE(popUp.IsShowScreen(50, false));
  EXPECT_FALSE(popUp.IsShowScreen(50, false));
  EXPECT_FALSE(popUp.IsShowScreen(55, false));
  EXPECT_FALSE(popUp.IsShowScreen(60, true));
  EXPECT_TRUE(popUp.IsShowScreen(61, false));
  EXPECT_FALSE(popUp.IsShowScreen(62, false));
  EXPECT_TRUE(popUp.IsShowScreen(70, false));
}

TEST_F(NoAdsComponentsTest, EveryLevelFromTheStartIsDueWithAFrequencyOfMinusOne) {
  RelaunchWithRemote(R"({"noads_popup_display_frequency_index": -1, "noads_popup_level_start": 20})");
  ReachStart();
  ShowNoAds* popUp = Spawn([](ui::Node root) { root->Add<ShowNoAds>(); }).GetInChildren<ShowNoAds>().Peek();
  Wait(0.1);
  EXPECT_FALSE(popUp->IsShowScreen(19, false));
  EXPECT_TRUE(popUp->IsShowScreen(20, false));
  EXPECT_TRUE(popUp->IsShowScreen(21, false));
  EXPECT_TRUE(popUp->IsShowScreen(37, false));
}

TEST_F(NoAdsComponentsTest, TheOfferCountdownKeepsTheTimeOfDayItBeganAndStopsAtZero) {
  ReachStart();
  SetTimeOfDay("10:00:00");
  Spawn([](ui::Node root) { Text(root, "Text_Countdown", "15:00 left").Owner().Add<TimerMono>(); });
  Wait(0.5);
  EXPECT_EQ(TextOf("Text_Countdown"), "15:00 left") << "the label waits a second";
  const auto stored = TimerMono::ParseTimeOfDay(Prefs().GetString(TimerMono::TimerNoAds));
  ASSERT_TRUE(stored);
  EXPECT_LT(*stored - hours(10), seconds(1));
  SetTimeOfDay("10:05:30");
  Wait(1);
  EXPECT_THAT(TextOf("Text_Countdown"), testing::AnyOf("09:30", "09:29"));
  SetTimeOfDay("10:16:00");
  Wait(1);
  EXPECT_EQ(TextOf("Text_Countdown"), "00:00");
  SetTimeOfDay("10:05:00");
  Wait(2);
  EXPECT_EQ(TextOf("Text_Countdown"), "00:00") << "the countdown has ended";

  // The next launch counts from the stored time; a stored text that is no time begins anew.
  Prefs().SetString(TimerMono::TimerNoAds, "09:00:00");
  Relaunch();
  ReachStart();
  SetTimeOfDay("09:07:00");
  Spawn([](ui::Node root) { Text(root, "Text_Countdown").Owner().Add<TimerMono>(); });
  Wait(1.5);
  EXPECT_THAT(TextOf("Text_Countdown"), testing::StartsWith("07:"));
  Prefs().SetString(TimerMono::TimerNoAds, "half past ten");
  Relaunch();
  ReachStart();
  SetTimeOfDay("12:00:00");
  Spawn([](ui::Node root) { Text(root, "Text_Countdown").Owner().Add<TimerMono>(); });
  Wait(1.5);
  EXPECT_THAT(TextOf("Text_Countdown"), testing::StartsWith("14:"));
  EXPECT_THAT(Prefs().GetString(TimerMono::TimerNoAds), testing::StartsWith("12:00:0"));
}

TEST(TimerMonoText, TheCountdownComparesTimesOfDayOnly) {
  const auto at = [](int h, int m, int s) { return hours(h) + minutes(m) + seconds(s); };
  struct Case {
    milliseconds now;
    std::optional<std::string> label;
  };
  for (const Case& sample :
       {Case{at(10, 0, 0), "15:00"}, Case{at(10, 5, 30), "09:30"}, Case{at(10, 15, 0), "00:00"},
        Case{at(10, 15, 1), std::nullopt}, Case{at(23, 0, 0), std::nullopt},
        // Before the start, on another day: only minutes and seconds of what is left.
        Case{at(9, 0, 0), "15:00"}, Case{at(7, 50, 10), "24:50"}}) {
    EXPECT_EQ(TimerMono::Countdown(at(10, 0, 0), sample.now), sample.label) << sample.now.count();
  }
}

TEST(TimerMonoText, TimesOfDayKeepTheirFractionOfASecond) {
  EXPECT_EQ(TimerMono::FormatTimeOfDay(hours(14) + minutes(5) + seconds(9)), "14:05:09");
  EXPECT_EQ(TimerMono::FormatTimeOfDay(hours(14) + minutes(5) + seconds(9) + milliseconds(123)),
            "14:05:09.1230000");
  EXPECT_EQ(TimerMono::ParseTimeOfDay("14:05:09.1234567"),
            hours(14) + minutes(5) + seconds(9) + milliseconds(123));
  EXPECT_EQ(TimerMono::ParseTimeOfDay("00:00:00"), milliseconds(0));
  for (const char* broken :
       {"", "14:05", "24:00:00", "14:60:00", "14:05:09.", "14:05:09.12345678", "1a:05:09"})
    EXPECT_EQ(TimerMono::ParseTimeOfDay(broken), std::nullopt) << broken;
}

TEST_F(NoAdsComponentsTest, TheSaleDressShowsItsBadgeItsTextsAndTheTimeToMidnight) {
  ReachStart();
  for (const int levels : {2, 3, 4}) {
    Prefs().SetInt(SaleImageMonoBehaviour::CompletedLevelsPrefs, levels);
    Spawn([&](ui::Node root) {
      auto& badge = root->Add<SaleImageMonoBehaviour>();
      badge.maxLevelCompleted = 3;
      badge.saleImage = ui::Icon(root, fmt::format("Badge{}", levels), "star", 80).Off();
    });
    Wait(0.1);
    EXPECT_EQ(Active(fmt::format("Badge{}", levels)), levels >= 3) << levels;
  }

  Spawn([](ui::Node root) {
    auto& banner = root->Add<BlackFridayLocalization>();
    banner.bigText = Text(root, "Text_Big");
    banner.littleText = Text(root, "Text_Little");
    root->Add<BlackFridayTimerDisplay>().timerDisplay = Text(root, "Text_ToMidnight");
  });
  SetTimeOfDay("14:54:29");
  Wait(0.5);
  Wait(0.1);
  EXPECT_EQ(TextOf("Text_Big"), "BLACK FRIDAY");
  EXPECT_EQ(TextOf("Text_Little"), "& CYBER MONDAY");
  EXPECT_EQ(TextOf("Text_ToMidnight"), "09:05:30");
  EXPECT_EQ(BlackFridayTimerDisplay::Text(hours(24) - milliseconds(0)), "24:00:00") << "at midnight";
}

TEST_F(NoAdsComponentsTest, TheBuyButtonTakesItsWordsAndColourFromTheRemoteValues) {
  const auto spawn = [this] {
    Spawn([](ui::Node root) {
      const auto button = ui::Panel(root, "Button_Turn", White, {500, 150});
      Text(button, "Text");
      auto& change = root->Add<IAPChangeButton>();
      change.purchaseButton = button;
      change.redSprite = ui::IconSprite("no_ads");
      change.greenSprite = ui::IconSprite("diamond");
    });
  };
  const auto shows = [this](const std::string& icon) {
    return Part("Button_Turn").Require<Image>().sprite.texture == ui::IconSprite(icon).texture;
  };
  ReachStart();
  spawn();
  EXPECT_EQ(TextOf("Button_Turn"), "BUY");
  EXPECT_TRUE(shows("no_ads"));

  RelaunchWithRemote(R"({"noads_buy_button_text": "turn_off", "noads_buy_button_color": "green"})");
  ReachStart();
  spawn();
  EXPECT_EQ(TextOf("Button_Turn"), "TURN OFF");
  EXPECT_TRUE(shows("diamond"));
}

}  // namespace
}  // namespace dorvane
