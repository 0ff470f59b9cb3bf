#include "content/shops/booths.h"
#include "content/shops/shops.h"
#include "game/shop/booth/booth_decorations.h"
#include "game/shop/booth/native_shop.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

using Host = NativeShopMonoBehaviour;

void EndVisit(Host& host, int nextBooth) {
  // The screen takes a moment to go, and must not be used again meanwhile.
  host.Owner().Child(0).Require<CanvasGroup>().interactable = false;
  host.ButtonClicked();
  host.UpdateLastShopSegmentData(nextBooth);
  host.SetTargetDiamonds();
  host.SendAnalyticsLevelFinish();
  ToolsFinder& tools = ToolsFinder::Find();
  tools.GetSoundController().PlayLevelFinishedSound();
  tools.GetScreensManager().ShowFinalScreen();
  SeeHeroOff();
}

void AddShop(Host& host, ui::Node shop, Host::ShopType nextBooth) {
  const auto exit =
      ui::Button(shop, "Button_ExitStore", theme::Neutral, &ILocalizedGame::ExitTheStore, "next", {620, 136});
  exit.At(anchor::Bottom, {0, theme::BannerHeight + 92}).As<Button>().clicked.Bind(host, EndVisit, nextBooth);

  // It comes up once the hero is under way, so that no touch meant for the blade lands on it.
  shop->Add<CanvasGroup>();
  ui::Animate(shop, Clip()
                        .Move("", {{0.7f, {0, -1400, 0}}, {1.15f, Vec3{0}, Ease::Out}})
                        .Value("", &CanvasGroup::alpha, {{0.7f, 0}, {0.9f, 1}}));
  host.nativeShopScreens.emplace_back(shop.Off());
}

}  // namespace

void AddBoothScreen(const Screens& screens) {
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::NativeShop);
  auto& host = screen->Add<Host>();
  screen->Add<NativeShopReceiver>();

  const auto panel = ui::FadeIn(ui::Group(screen, "ParentPanel").Filling());
  panel->Add<NativeShopProductsInfo>();
  AddShop(host, BladeOffers(panel), Host::CaseRoom);
  AddShop(host, CaseRoom(panel), Host::BladeShop);
  host.nativeShopRewardWindow = BladeOfferWindow(panel).Off();
  ui::Preset(screen, "MainPreset").Main().Hide({screens.levelText}).Show({panel});
}

}  // namespace dorvane::content
