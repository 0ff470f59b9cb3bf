/*
 * Builds the No-Ads bundle, the No-Ads offer with its sale dress, and the spinner shown while a
 * purchase is processed. In each, the logic component sits on an outer group that is left on,
 * while the dimming and the card, or the spinner's cover, start off below it; the logic can
 * therefore show them without being switched off itself. The builders pass nodes, labels and
 * buttons to the two offers' views, and bind no clicks here. Prices start empty, as their text
 * comes from the logic.
 */
#include "content/kit/products.h"
#include "content/screens/screens_canvas.h"
#include "game/offers/no_ads_bundle.h"
#include "game/offers/no_ads_offer.h"
#include "game/offers/sale_dress.h"
#include "game/offers/timer_mono.h"
#include "game/purchases/purchase_processing_screen.h"

namespace dorvane::content {
namespace {

/// Levels started without a look into the shop, after which the sale wears its badge.
constexpr int SaleBadgeLevels = 3;

/// An old price, struck through.
Label& StruckPrice(ui::Node parent, std::string name, Vec2 at) {
  // The stroke is a child of the text, so it moves and hides with the price. Its width is fixed at
  // 300 within the 360 wide box and does not follow the length of the price.
  const auto text = ui::Text(parent, std::move(name), "", theme::Inked(theme::BodyText), {360, 70}).At(at);
  ui::Panel(text, "Stroke", theme::Stop, {300, 10}).Tilted(-8);
  return text.As<Label>();
}

Label& CurrentPrice(ui::Node parent, std::string name, Vec2 at) {
  return ui::Text(parent, std::move(name), "", theme::Outlined(theme::TitleText, theme::Gold), {520, 100})
      .At(at)
      .As<Label>();
}

/// The name of one part of an offer, below its picture.
void RewardName(ui::Node parent, std::string name, const ui::Caption& caption, Vec2 at) {
  // The position is relative to the parent, which may be the card or one of the rewards on it.
  ui::Text(parent, std::move(name), caption, theme::Outlined(theme::SmallText), {290, 120}).At(at);
}

/// The No-Ads mark that each offer holds, with its words, or with the icon alone where it is named below.
ui::Node NoAdsMark(ui::Node parent, std::string name, bool worded = true) {
  const auto mark = ui::OutlinedPanel(parent, std::move(name), theme::Stop, {230, 230}, 48);
  // With words the icon is smaller and raised by 34 to make room for them at the bottom; alone it
  // is larger and centred.
  ui::Icon(mark, "Icon", "no_ads", worded ? 110 : 150).At({0, worded ? 34.f : 0.f});
  if (worded) {
    ui::Text(mark, "Text", &ILocalizedUI::RemoveAds, theme::Outlined(theme::SmallText), {210, 72})
        .At(anchor::Bottom, {0, 46});
  }
  return mark;
}

void AddBundle(ui::Node root) {
  const auto bundle = ui::Group(root, "NoAdsBundlePopUp").Filling();
  // The view belongs on this outer group and not on the card, which is off until the bundle is
  // shown.
  auto& view = bundle->Add<NoAdsBundleHolderMono>();
  const auto dim = ui::Dimming(bundle).Off();
  const auto popup = ui::Group(bundle, "BundleCard").Filling();
  const auto card = ui::Card(popup, &ILocalizedGame::NoAdsBundle, 1160).At({0, 60});
  // The name given here is the one by which the button is looked up below, so the two must change
  // together.
  ui::CloseButton(card)->SetName("Button_BundleClose");

  const auto skin = ui::Sway(card, "Skin").At({-250, 310});
  const auto blade = ui::Group(card, "BladeReward", {260, 420}).At({20, 170});
  // The model has a group of its own inside the reward: the view gets this one as the blade's
  // parent and the outer one as the whole reward, name included.
  const auto bladeModel = ui::Group(blade, "Model", {260, 420});
  const auto noAds = NoAdsMark(card, "NoAdsReward", false).At({290, 170});
  // What each part of the bundle is, below it; the blade's goes with the blade.
  RewardName(card, "Text_Skin", &ILocalizedGame::VipSkin, {-250, -105});
  // The three names line up at -105 on the card although their parents differ: the blade and the
  // No-Ads mark stand at 170, and 170 - 275 = -105. Moving either reward moves its name as well,
  // so the offset must then be adjusted to keep the line.
  RewardName(blade, "Text_Blade", &ILocalizedGame::Blade, {0, -275});
  RewardName(noAds, "Text_NoAds", &ILocalizedGame::RemoveForcedADS, {-10, -275});
  ui::Text(card, "Plus", "+", theme::Outlined(theme::TitleText), {80, 100}).At({150, 170});

  view.oldPrice = StruckPrice(card, "Text_OldPrice", {0, -195});
  view.currentPrice = CurrentPrice(card, "Text_CurrentPrice", {0, -290});
  const auto buy = ui::PopInAndPulse(ui::Button(card, "Button_BundleBuy", theme::Go, &ILocalizedGame::GetIt))
                       .At(anchor::Bottom, {0, 40});
  view.background = dim;
  // The card is switched off only after its entrance animation has been attached, and the view
  // receives it in that state.
  view.popup = ui::PopIn(popup).Off();
  view.skinParent = skin.Part("Plate");
  view.bladeParent = bladeModel;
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
  // The group is a child of the pop-up beside the card and is made after it, so it is drawn over
  // the card and disappears with it.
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
  // The two components on the banner share its labels: one is given the big and the little text,
  // the other the time left.
  auto& texts = banner->Add<BlackFridayLocalization>();
  texts.bigText = big.As<Label>();
  texts.littleText = little.As<Label>();
  banner->Add<BlackFridayTimerDisplay>().timerDisplay = left.As<Label>();

  // The component sits on the sale's group and the star is a node of its own that starts off, so
  // the badge can be switched while the ribbon and the banner stay in view.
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
  // The mark keeps its own words here, since no RewardName is put below it as in the bundle.
  NoAdsMark(holder, "NoAdsReward").At({220, 0});
  // An empty node at the same offset as the diamond's icon, so that the start point coincides with
  // the picture; on the card that is -150 across and 170 + 40 = 210 up.
  const auto start = ui::Group(diamonds, "DiamondStartPoint").At({0, 40});

  view.oldPrice = StruckPrice(card, "Text_OldPrice", {0, -150});
  view.currentPrice = CurrentPrice(card, "Text_CurrentPrice", {0, -250});
  const auto buy = ui::PopInAndPulse(ui::Button(card, "Button_OfferBuy", theme::Go, &ILocalizedGame::GetIt))
                       .At(anchor::Bottom, {0, 40});

  Countdown(card).At(anchor::Top, {0, -170});
  // The dress starts off apart from the card, so the offer can be shown with or without it.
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

// Both go under the screens' root, and the offer, made second, lies over the bundle.
void AddOfferPopUps(const Screens& screens) {
  AddBundle(screens.root);
  AddOffer(screens.root);
}

PurchaseProcessingScreen& AddPurchaseSpinner(Scene& scene) {
  Object& canvas = scene.AddRoot("PurchaseProcessingCanvas");
  // The highest of the canvas orders, 2 against 0 and 1, keeps the spinner above the level's
  // screens and the UI scene.
  ui::LayoutCanvas(canvas, CanvasOrder::Spinner);
  const auto spinner = ui::Group(canvas, "PurchaseProcessingScreen").Filling();
  // The cover and its icon are named by the component's own constants, so keep using those rather
  // than literals.
  const ui::Node cover = ui::Dim(spinner)->SetName(PurchaseProcessingScreen::Scren);
  ui::Icon(cover, PurchaseProcessingScreen::ProcessingVisualizationImage, "spinner", 220);
  // Only the cover goes off. The group with the component stays on, and the icon, being the
  // cover's child, comes and goes with it.
  cover.Off();
  return spinner->Add<PurchaseProcessingScreen>();
}

}  // namespace dorvane::content
