/*
 * Connects the start menu's buttons to the screens they open, with a click sound for each and an
 * analytics event for settings, shop and subscription. Everything is subscribed once, in OnStart.
 */
#include "game/screens/start_screen.h"

#include "game/screens/screen_tools.h"

namespace dorvane {

void StartScreen::OnStart() {
  using namespace StartScreenUIElements;
  ClickOf(GetElement(SettingsButton, true)).Subscribe(*this, [this] {
    Analytics().SettingsClicked();
    _scenManager->ShowSettingsScreen();
    PlayClick();
  });
  ClickOf(GetElement(ShopButton)).Subscribe(*this, [this] {
    Analytics().ShopClicked();
    _scenManager->ShowShopScreen();
    PlayClick();
  });
  ClickOf(GetElement(BladeStorageButton)).Subscribe(*this, [this] {
    _scenManager->ShowBladeStorageScreen();
    PlayClick();
  });
  if (vipButton) {
    vipButton->clicked.Subscribe(*this, [this] {
      _scenManager->ShowVipSubscriptionScreen();
      Analytics().VipSubscribeClicked();
      PlayClick();
    });
  }
  // The missions button may be absent. The check must come first, because ClickOf dereferences the
  // element it is given.
  if (const Handle<Object> missions = GetElement(DailyMissionsButton)) {
    ClickOf(missions).Subscribe(*this, [this] {
      _scenManager->ShowDailyMissionsScreen();
      PlayClick();
    });
  }
}

}  // namespace dorvane
