/*
 * Builds the booth's blade offers, a row of three panels by rarity, and the window that offers a
 * blade for watching an advert. The builders make the nodes and then hand them to the shop
 * components, which hold on to them as fields. The screen's NativeShopDefaultState is shared: it
 * has to be there before the first panel, since OfferPanel adds its frame and its buy button to
 * it.
 */
#include "content/shops/shop_parts.h"
#include "content/shops/shops.h"
#include "content/sounds/shop_sounds.h"
#include "engine/audio/audio_player.h"
#include "game/screens/screen_tools.h"
#include "game/shop/booth/blade_offer_window.h"
#include "game/shop/booth/blade_offers.h"

namespace dorvane::content {
namespace {

constexpr float SheetTop = 1030, PanelsY = 630;
constexpr Vec2 PanelSize{324, 620}, OfferButtonSize{288, 116};

// `group` is both the panel's name and the id of the product group it offers. `stars` gives the
// number of stars and also the panel's place in the row.
struct Rarity {
  const char* group;
  Color color;
  int stars;
};
constexpr Rarity Rarities[]{
    {"blade-common", Rgb(0x9fd3ff), 1}, {"blade-rare", Rgb(0xd3b8ff), 2}, {"blade-epic", Rgb(0xffd877), 3}};

ui::Node BuyButton(ui::Node panel) {
  const auto button = ui::Pressable(ui::Slab(panel, "Button_Buy", theme::Shop, OfferButtonSize, 40));
  auto& buy = button->Add<NativeShopDefaultButton>();
  buy.costText = Price(button.Part("Face"), "Text_Price", 0);
  button.As<Button>().clicked.Bind(buy, [](NativeShopDefaultButton&) { PlayClick(); });
  button.As<Button>().clicked.Bind(buy, &NativeShopDefaultButton::GetTargetProduct);
  return button;
}

ui::Node AdvertButton(ui::Node panel) {
  const auto button =
      ui::RewardButton(panel, "Button_Advert", &ILocalizedUI::Get, theme::Go, OfferButtonSize);
  // The button is narrow for its height, so its icon moves to the edge to leave the word more room.
  const float scale = OfferButtonSize.y / theme::ButtonSize.y;
  // The offsets are in the units of a button of the usual height, and `scale` brings them down to
  // this one.
  button.Part("RewardIcon").At(anchor::Left, {76 * scale, 0});
  button.Part("Text").Inset(136 * scale, 22 * scale, 24 * scale, 22 * scale);
  auto& advert = button->Add<NativeShopRewardButton>();
  button.As<Button>().clicked.Bind(advert, [](NativeShopRewardButton&) { PlayClick(); });
  button.As<Button>().clicked.Bind(advert, &NativeShopRewardButton::GetTargetProduct);
  return button;
}

// It starts hidden and covers the whole group, unlike the panel's CompletedMark.
ui::Node CompletedGroupMark(ui::Node panel) {
  const auto mark = ui::Group(panel, "CompletedGroupMark").Off();
  ui::Icon(mark, "Trophy", "trophy", 210).At({0, 70});
  ui::Text(mark, "Text", &ILocalizedUI::Complete, theme::Outlined(48), {290, 120}).At({0, -150});
  return mark;
}

ui::Node OfferPanel(ui::Node screen, const Rarity& rarity) {
  const auto panel = ui::Group(screen, rarity.group, PanelSize);
  auto& offer = panel->Add<NativeShopProductPreView>();
  offer.targetGroupId = rarity.group;
  offer.productBoughtSound = sounds::BladeWon;
  // Made before the card and 24 larger, so that a rim 12 wide shows around the card once the frame
  // is on.
  offer.greenFrame = ui::Panel(panel, "GreenFrame", theme::Go, PanelSize + 24.0f, 60).Off();
  ui::Panel(panel, "Card", rarity.color, PanelSize, 48);
  ui::Icon(panel, "Glow", "glow", 310, White.WithAlpha(0.6f)).At({0, 110});
  for (int star = 0; star < rarity.stars; ++star) {
    // Keeps the row of stars centred, 52 apart: two stars stand at -26 and 26, three at -52, 0 and
    // 52.
    ui::Icon(panel, "Star", "star", 50)
        .At(anchor::Top, {26.0f * static_cast<float>(2 * star + 1 - rarity.stars), -40});
  }
  offer.spawnProductModelPoint = BladePoint(panel, {0, 105}, 2.25f);

  // The buttons are 126 apart and 116 high, which leaves a gap of 10. The check mark below goes
  // about halfway between them, over the place of both.
  const auto buy = BuyButton(panel).At(anchor::Bottom, {0, 202});
  offer.unlockProductButtons = {buy, AdvertButton(panel).At(anchor::Bottom, {0, 76})};
  offer.completedMark = CheckMark(panel, "CompletedMark", 150).At(anchor::Bottom, {0, 140});
  offer.completedGroupMark = CompletedGroupMark(panel);

  auto& state = screen.As<NativeShopDefaultState>();
  // The frame and the buy button are added together, so the same index in both lists belongs to
  // the same panel. The advert button is not listed.
  state.greenFrames.push_back(offer.greenFrame);
  state.nativeShopButtons.emplace_back(buy.As<NativeShopDefaultButton>());
  return panel;
}

}  // namespace

ui::Node BladeOffers(ui::Node parent) {
  const auto screen = ui::Group(parent, "BladeOffers").Filling();
  screen->Add<NativeShopDefaultState>();
  screen->Add<AudioPlayer>();
  BottomSheet(screen, SheetTop);
  ui::Ribbon(screen, "Ribbon", &ILocalizedGame::BladeStore, theme::Shop, {760, 140})
      .At(anchor::Bottom, {0, SheetTop});
  // One, two and three stars give x = -348, 0 and 348. Panels 324 wide leave gaps of 24, just
  // enough for the green frames of two neighbours to meet without overlapping.
  for (const Rarity& rarity : Rarities) {
    OfferPanel(screen, rarity).At(anchor::Bottom, {348.0f * static_cast<float>(rarity.stars - 2), PanelsY});
  }
  return screen;
}

// The window comes back switched on; AddBoothScreen turns it off until it is needed.
ui::Node BladeOfferWindow(ui::Node parent) {
  using Window = NativeShopRewardProductWindow;
  const auto node = ui::Group(parent, "BladeOfferWindow").Filling();
  node->Add<CanvasGroup>();
  // Closing takes two steps: the alpha runs out over 0.2 seconds, and only then is the window
  // disabled, or the fade would not be seen. The clip needs the CanvasGroup and the Window on this
  // same node.
  ui::Animate(node,
              StateMachine(ui::FadeInClip())
                  .On(Window::NativeShopWindowClose, Clip()
                                                         .Value("", &CanvasGroup::alpha, {{0, 1}, {0.2f, 0}})
                                                         .Call(0.2f, "", &Window::DisableCurrentWindow)));
  ui::Dim(node);
  const auto card = ui::PopIn(ui::Card(node, &ILocalizedGame::Blade, 1100, theme::Shop)).At({0, 90});
  ui::Rays(card, 700).At({0, 170});
  auto& window = node->Add<Window>();
  window.productModelSpawn = BladePoint(card, {0, 170}, 4);
  ui::Text(card, "Question", &ILocalizedGame::WantToBuyForAdvertising, theme::Inked(54), {740, 160})
      .At({0, -190});

  const auto get = ui::RewardButton(card, "Button_Get", &ILocalizedUI::Get).At(anchor::Bottom, {0, 160});
  get->Add<ScreensRewardButtonState>().adsOffImage = get.Part("LoadingADSPrefab");
  // The button has to be stored before the lines below use it through the window.
  window.unlockProductButton = get->Add<NativeShopPopupGetButton>();
  window.unlockProductButton->nativeShopRewardWindow = node;
  get.As<Button>().clicked.Bind(*window.unlockProductButton, &NativeShopPopupGetButton::GetProduct);

  // It hangs from the node and not from the card, so it does not take part in the card's pop-in.
  const auto leave = ui::TextButton(node, "Button_NoThanks", &ILocalizedUI::NoThanks).At({0, -560});
  auto& noThanks = leave->Add<NativeShopPopupNoThanksButton>();
  noThanks.nativeShopRewardWindow = node;
  leave.As<Button>().clicked.Bind(noThanks, &NativeShopPopupNoThanksButton::CloseRewardWindow);
  for (const ui::Node& button : {get, leave})
    button.As<Button>().clicked.Bind(window, [](Window&) { PlayClick(); });
  return node;
}

}  // namespace dorvane::content
