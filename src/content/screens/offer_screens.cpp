#include "content/kit/products.h"
#include "content/screens/screens_canvas.h"
#include "game/offers/hide_pop_up.h"
#include "game/offers/iap_change_button.h"
#include "game/offers/no_ads_bundle.h"
#include "game/offers/no_ads_button_state.h"
#include "game/offers/no_ads_offer.h"
#include "game/offers/no_ads_pop_up.h"
#include "game/offers/sale_dress.h"
#include "game/offers/show_no_ads.h"
#include "game/offers/timer_mono.h"
#include "game/purchases/localized_price.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/purchases/purchase_processor.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

/// What the older No-Ads pop-up pays with its purchase.
constexpr int NoAdsPopUpDiamonds = 500;
/// Levels started without a look into the shop, after which the sale wears its badge.
constexpr int SaleBadgeLevels = 3;

/// An old price, struck through.
Label& StruckPrice(ui::Node parent, std::string name, Vec2 at) {
  const auto text = ui::Text(parent, std::move(name), "", theme::Inked(theme::BodyText), {360, 70}).At(at);
  ui::Panel(text, "Stroke", theme::Stop, {300, 10}).Tilted(-8);
  return text.As<Label>();
}

Label& CurrentPrice(ui::Node parent, std::string name, Vec2 at) {
  return ui::Text(parent, std::move(name), "", theme::Outlined(theme::TitleText, theme::Gold), {520, 100})
      .At(at)
      .As<Label>();
}

/// The No-Ads mark that each offer holds.
ui::Node NoAdsMark(ui::Node parent, std::string name) {
  const auto mark = ui::OutlinedPanel(parent, std::move(name), theme::Stop, {230, 230}, 48);
  ui::Icon(mark, "Icon", "no_ads", 110).At({0, 34});
  ui::Text(mark, "Text", &ILocalizedUI::RemoveAds, theme::Outlined(theme::SmallText), {210, 72})
      .At(anchor::Bottom, {0, 46});
  return mark;
}

/// A button's rounded face in one colour of its own, so that a picture alone can change the colour.
Sprite FaceSprite(Color color) {
  constexpr float Radius = theme::ButtonRadius * 170 / theme::ButtonSize.y;
  const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
  Sprite face =
      SpriteFromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                R"(<circle cx="32" cy="32" r="32" fill="#{:02x}{:02x}{:02x}"/></svg>)",
                                channel(color.r), channel(color.g), channel(color.b)),
                    2);
  face.size = Vec2{2 * Radius};
  return face.Sliced(Radius);
}

/// One variant of the older No-Ads pop-up: a panel that sells No-Ads, with the way to the subscription, and
/// pays diamonds with the purchase.
ui::Node NoAdsPopUpVariant(ui::Node popUp, std::string name, const ui::Caption& title, Color color,
                           NoAdsPopUpRoute& route) {
  const auto variant = ui::Group(popUp, std::move(name)).Filling();
  const auto panel = ui::Group(variant, "Panel").Filling();
  const auto card = ui::Card(panel, title, 1080, color).At({0, 40});
  card->SetName(NoAdsButtonState::BackGroundName);
  ui::CloseButton(card)->SetName("Button_NoAdsPopUpClose");

  const auto preview = ui::Group(panel, NoAdsButtonState::PreviewName, {700, 330}).At({0, 300});
  ui::Icon(preview, "Glow", "glow", 420, theme::Gold);
  ui::Icon(preview, "Icon", "no_ads", 230);
  // The diamonds that the purchase pays, and where they set off from.
  const auto reward = ui::Group(variant, PurchaseProcessor::PriceName, {260, 90}).At({0, 110});
  ui::Icon(reward, "Icon", "diamond", 70).At({-80, 0});
  ui::Text(reward, "Text", fmt::format("+{}", NoAdsPopUpDiamonds),
           theme::Outlined(theme::BodyText, theme::Diamond), {170, 70})
      .At({40, 0});
  ui::DiamondFlight(reward, "Diamonds");
  ui::Group(variant, PurchaseProcessor::EntryForDiamondName).At({-80, 110});

  const auto content = ui::Group(panel, NoAdsButtonState::ShowContent).Filling();
  const auto noAds = ui::Group(content, NoAdsButtonState::NoAds, {760, 170}).At({0, -170});
  const auto buy =
      ui::PopInAndPulse(ui::Button(noAds, "Button_NoAdsPopUpBuy", theme::Stop, "", "no_ads", {680, 170}));
  // The remote values choose the words and the colour of its face; the lip is dark under either.
  buy.Part("Lip").As<Image>().color = theme::Shaded(theme::Ink);
  const ui::Node face = buy.Part("Face");
  face.As<Image>().color = White;
  auto& change = buy->Add<IAPChangeButton>();
  change.purchaseButton = face;
  change.redSprite = FaceSprite(theme::Stop);
  change.greenSprite = FaceSprite(theme::Go);
  const auto price = ui::Text(noAds, "Text_Price", &ILocalizedGame::ForOnly,
                              theme::Outlined(theme::BodyText, theme::Gold), {680, 70})
                         .At({0, 130});
  auto& localized = price->Add<LocalizedPrice>();
  localized.saveText = true;

  const auto vip = ui::Group(content, NoAdsButtonState::VipSubscribe, {760, 150}).At({0, -370});
  ui::Button(vip, "Button_NoAdsPopUpVip", theme::Gold, &ILocalizedUI::VipStore, "crown", {560, 130});

  auto& state = panel->Add<NoAdsButtonState>();
  state._preview = preview;
  auto& processor = variant->Add<PurchaseProcessor>();
  processor.rewardForBuy = NoAdsPopUpDiamonds;
  buy->Add<NoAdsPurchaseButton>().processor = processor;
  buy.As<Button>().clicked.Subscribe(state, &NoAdsButtonState::NoAdsClick);
  vip.Part("Button_NoAdsPopUpVip").As<Button>().clicked.Subscribe(state, [&state] {
    state.VipSubscribeClick();
    ToolsFinder::Find().GetScreensManager().ShowVipSubscriptionScreen();
  });
  auto& hide = variant->Add<HidePopUp>();
  hide.hideEvent.Subscribe(route, &NoAdsPopUpRoute::Closed);
  card.Part("Button_NoAdsPopUpClose").As<Button>().clicked.Subscribe(hide, &HidePopUp::Hide);
  return ui::PopIn(variant).Off();
}

/// The older No-Ads pop-up, in the variants that the remote option chooses between.
void AddNoAdsPopUp(ui::Node root) {
  const auto popUp = ui::Group(root, "NoAdsPopUp").Filling();
  auto& showNoAds = popUp->Add<ShowNoAds>();
  auto& route = popUp->Add<NoAdsPopUpRoute>();
  ui::Dimming(popUp).Off();
  showNoAds.options = {
      NoAdsPopUpVariant(popUp, "NoAdsPopUpOption1", &ILocalizedGame::DisableAdvertising, theme::Special,
                        route),
      NoAdsPopUpVariant(popUp, "NoAdsPopUpOption2", &ILocalizedGame::RemoveForcedADS, theme::Neutral, route),
  };
}

void AddBundle(ui::Node root) {
  const auto bundle = ui::Group(root, "NoAdsBundlePopUp").Filling();
  auto& view = bundle->Add<NoAdsBundleHolderMono>();
  const auto dim = ui::Dimming(bundle).Off();
  const auto popup = ui::Group(bundle, "BundleCard").Filling();
  const auto card = ui::Card(popup, &ILocalizedGame::NoAdsBundle, 1160).At({0, 60});
  ui::CloseButton(card)->SetName("Button_BundleClose");

  const auto skin = ui::Sway(card, "Skin").At({-250, 310});
  const auto blade = ui::Group(card, "BladeReward", {260, 420}).At({20, 170});
  const auto noAds = NoAdsMark(card, "NoAdsReward").At({290, 170});
  ui::Text(card, "Plus", "+", theme::Outlined(theme::TitleText), {80, 100}).At({150, 170});

  view.oldPrice = StruckPrice(card, "Text_OldPrice", {0, -150});
  view.currentPrice = CurrentPrice(card, "Text_CurrentPrice", {0, -250});
  const auto buy = ui::PopInAndPulse(ui::Button(card, "Button_BundleBuy", theme::Go, &ILocalizedGame::GetIt))
                       .At(anchor::Bottom, {0, 40});
  view.background = dim;
  view.popup = ui::PopIn(popup).Off();
  view.skinParent = skin.Part("Plate");
  view.bladeParent = blade;
  view.closeButton = card.Part("Button_BundleClose").As<Button>();
  view.buyButton = buy.As<Button>();
  view.bladeReward = blade;
  view.noAdsReward = noAds;
}

/// Counts down the offer's quarter of an hour.
ui::Node Countdown(ui::Node card) {
  const auto pill = ui::OutlinedPanel(card, "Countdown", theme::Ink, {300, 84}, 42);
  ui::Icon(pill, "Icon", "clock", 60).At(anchor::Left, {50, 0});
  ui::Text(pill, "Text_Countdown", "15:00", theme::Outlined(theme::BodyText, theme::Gold), {190, 70})
      .At({30, 0})
      ->Add<TimerMono>();
  return pill;
}

/// The sale's dress: a ribbon on the card's corner, the sale's banner with the time left today, and a badge
/// for one who has not looked into the shop for a while.
ui::Node SaleDress(ui::Node popup) {
  const auto sale = ui::Group(popup, "Sale").Filling();
  ui::Ribbon(sale, "SaleRibbon", &ILocalizedGame::Sale, theme::Stop, {360, 120}).At({-330, 720}).Tilted(12);

  const auto banner = ui::OutlinedPanel(sale, "SaleBanner", theme::Ink, {760, 190}, 40).At({0, -660});
  const auto big = ui::Text(banner, "Text_Big", "", theme::Outlined(theme::TitleText, theme::Gold), {700, 80})
                       .At(anchor::Top, {0, -50});
  const auto little =
      ui::Text(banner, "Text_Little", "", theme::Outlined(theme::SmallText), {420, 56}).At({-140, -45});
  const auto left =
      ui::Text(banner, "Text_ToMidnight", "", theme::Outlined(theme::BodyText, theme::Stop), {240, 60})
          .At({230, -45});
  auto& texts = banner->Add<BlackFridayLocalization>();
  texts.bigText = big.As<Label>();
  texts.littleText = little.As<Label>();
  banner->Add<BlackFridayTimerDisplay>().timerDisplay = left.As<Label>();

  auto& badge = sale->Add<SaleImageMonoBehaviour>();
  badge.maxLevelCompleted = SaleBadgeLevels;
  const auto star = ui::Icon(sale, "SaleBadge", "star", 170, theme::Gold).At({-400, 430}).Tilted(-12);
  ui::Text(star, "Text", "%", theme::Outlined(theme::TitleText, theme::Stop), {110, 100}).At({0, -6});
  badge.saleImage = ui::Pulse(star).Off();
  return sale;
}

void AddOffer(ui::Node root) {
  const auto offer = ui::Group(root, "NoAdsOfferPopUp").Filling();
  auto& view = offer->Add<NoAdsOfferHolderMono>();
  const auto dim = ui::Dimming(offer).Off();
  const auto popup = ui::Group(offer, "OfferCard").Filling();
  const auto card = ui::Card(popup, &ILocalizedGame::NoAdsOffer, 1160).At({0, 60});
  ui::CloseButton(card)->SetName("Button_OfferClose");

  const auto holder = ui::Group(card, "Holder", {700, 360}).At({0, 170});
  const auto diamonds = ui::Group(holder, "Diamonds", {360, 360}).At({-150, 0});
  ui::Icon(diamonds, "Icon", "diamond", 220).At({0, 40});
  const auto reward = ui::Text(diamonds, "Text_Reward", "100 000",
                               theme::Outlined(theme::BodyText, theme::Diamond), {360, 80})
                          .At({0, -120});
  ui::Text(holder, "Plus", "+", theme::Outlined(theme::TitleText), {80, 100}).At({60, 0});
  NoAdsMark(holder, "NoAdsReward").At({220, 0});
  const auto start = ui::Group(diamonds, "DiamondStartPoint").At({0, 40});

  view.oldPrice = StruckPrice(card, "Text_OldPrice", {0, -150});
  view.currentPrice = CurrentPrice(card, "Text_CurrentPrice", {0, -250});
  const auto buy = ui::PopInAndPulse(ui::Button(card, "Button_OfferBuy", theme::Go, &ILocalizedGame::GetIt))
                       .At(anchor::Bottom, {0, 40});

  Countdown(card).At(anchor::Top, {0, -170});
  const auto sale = SaleDress(popup).Off();

  view.background = dim;
  view.popup = ui::PopIn(popup).Off();
  view.sale = ui::PopIn(sale);
  view.holder = holder;
  view.closeButton = card.Part("Button_OfferClose").As<Button>();
  view.buyButton = buy.As<Button>();
  view.diamondStartPoint = start;
  view.rewardText = reward.As<Label>();
}

}  // namespace

void AddOfferPopUps(const Screens& screens) {
  AddBundle(screens.root);
  AddOffer(screens.root);
  AddNoAdsPopUp(screens.root);
}

PurchaseProcessingScreen& AddPurchaseSpinner(const Screens& screens) {
  const auto spinner = ui::Group(screens.root, "PurchaseProcessingScreen").Filling();
  const ui::Node cover = ui::Dim(spinner)->SetName(PurchaseProcessingScreen::Scren);
  ui::Icon(cover, PurchaseProcessingScreen::ProcessingVisualizationImage, "spinner", 220);
  cover.Off();
  return spinner->Add<PurchaseProcessingScreen>();
}

}  // namespace dorvane::content
