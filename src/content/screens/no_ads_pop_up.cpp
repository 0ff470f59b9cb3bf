#include "content/screens/no_ads_pop_up.h"

#include "game/offers/hide_pop_up.h"
#include "game/offers/iap_change_button.h"
#include "game/offers/no_ads_button_state.h"
#include "game/offers/no_ads_pop_up.h"
#include "game/offers/show_no_ads.h"
#include "game/offers/timer_mono.h"
#include "game/purchases/localized_price.h"
#include "game/purchases/purchase_processor.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

/// What the older No-Ads pop-up pays with its purchase.
constexpr int NoAdsPopUpDiamonds = 500;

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

/// The diamonds that the purchase pays on top of No-Ads, and where they set off from.
void Reward(ui::Node variant) {
  const auto reward = ui::Group(variant, PurchaseProcessor::PriceName, {640, 90}).At({0, 110});
  TextStyle get = theme::Outlined(theme::BodyText);
  get.align = TextAlign::Right;
  ui::Text(reward, "Text_Get", &ILocalizedGame::Get, get, {320, 70}).At({-205, 0});
  ui::Icon(reward, "Icon", "diamond", 70).At({0, 0});
  ui::Text(reward, "Text", fmt::format("+{}", NoAdsPopUpDiamonds),
           theme::Outlined(theme::BodyText, theme::Diamond), {170, 70})
      .At({130, 0});
  ui::DiamondFlight(reward, "Diamonds");
  ui::Group(variant, PurchaseProcessor::EntryForDiamondName).At({0, 110});
}

/// The limited offer's line, over the No-Ads offers' quarter-of-an-hour countdown.
void OfferLimit(ui::Node content) {
  const auto line = ui::OutlinedPanel(content, "OfferLimit", theme::Ink, {800, 210}, 40).At({0, -665});
  ui::Text(line, "Text_OfferLimit", &ILocalizedUI::OfferLimit, theme::Outlined(theme::SmallText), {740, 96})
      .At(anchor::Top, {0, -64});
  ui::Text(line, "Text_Countdown", "15:00", theme::Outlined(theme::BodyText, theme::Gold), {300, 64})
      .At({0, -52})
      ->Add<TimerMono>();
}

struct Variant {
  const char* name;
  Color color;
  /// Whether it counts down the offer's limit.
  bool limited;
};

/// One variant: a panel that sells No-Ads, with the way to the subscription, and pays diamonds with the
/// purchase.
ui::Node NoAdsPopUpVariant(ui::Node popUp, const Variant& look, NoAdsPopUpRoute& route) {
  const auto variant = ui::Group(popUp, look.name).Filling();
  const auto panel = ui::Group(variant, "Panel").Filling();
  const auto card = ui::Card(panel, &ILocalizedGame::DisableAdvertising, 1080, look.color).At({0, 40});
  card->SetName(NoAdsButtonState::BackGroundName);
  ui::CloseButton(card)->SetName("Button_NoAdsPopUpClose");
  const auto preview = ui::Group(panel, NoAdsButtonState::PreviewName, {700, 330}).At({0, 300});
  ui::Icon(preview, "Glow", "glow", 420, theme::Gold);
  ui::Icon(preview, "Icon", "no_ads", 230);
  // What the purchase saves: the adverts, and the diamonds that come with it.
  ui::Ribbon(preview, "Ribbon_Economy", &ILocalizedGame::Economy, theme::Stop, {280, 100})
      .At({250, 100})
      .Tilted(-12);
  Reward(variant);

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
  if (look.limited) OfferLimit(content);

  const auto vip = ui::Group(content, NoAdsButtonState::VipSubscribe, {760, 150}).At({0, -370});
  ui::Button(vip, "Button_NoAdsPopUpVip", theme::Gold, &ILocalizedUI::VipStore, "crown", {560, 130});

  auto& state = panel->Add<NoAdsButtonState>();
  state._preview = preview;
  auto& processor = variant->Add<PurchaseProcessor>();
  processor.rewardForBuy = NoAdsPopUpDiamonds;
  buy->Add<NoAdsPurchaseButton>().processor = processor;
  buy.As<Button>().clicked.Subscribe(state, &NoAdsButtonState::NoAdsClick);
  auto& hide = variant->Add<HidePopUp>();
  hide.hideEvent.Subscribe(route, &NoAdsPopUpRoute::Closed);
  card.Part("Button_NoAdsPopUpClose").As<Button>().clicked.Subscribe(hide, &HidePopUp::Hide);
  // The subscription's store lies on the level's canvas, below this one, so the pop-up makes way for it.
  vip.Part("Button_NoAdsPopUpVip").As<Button>().clicked.Subscribe(state, [&state, &hide] {
    state.VipSubscribeClick();
    hide.Hide();
    ToolsFinder::Find().GetScreensManager().ShowVipSubscriptionScreen();
  });
  return ui::PopIn(variant).Off();
}

}  // namespace

void AddNoAdsPopUp(ui::Node root) {
  const auto popUp = ui::Group(root, "NoAdsPopUp").Filling();
  auto& showNoAds = popUp->Add<ShowNoAds>();
  auto& route = popUp->Add<NoAdsPopUpRoute>();
  ui::Dimming(popUp).Off();
  showNoAds.options = {
      NoAdsPopUpVariant(popUp, {"NoAdsPopUpOption1", theme::Special, false}, route),
      NoAdsPopUpVariant(popUp, {"NoAdsPopUpOption2", theme::Neutral, true}, route),
  };
}

}  // namespace dorvane::content
