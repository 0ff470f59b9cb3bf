#pragma once

#include "engine/ui/button.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace StartScreenUIElements {
inline constexpr char SettingsButton[] = "Button_Settings";
inline constexpr char ShopButton[] = "Button_Shop";
inline constexpr char DailyMissionsButton[] = "Button_DailyMissions";
inline constexpr char BladeStorageButton[] = "Button_ShopStorage";
inline constexpr char NoAdsButton[] = "Button_NoAds";
}  // namespace StartScreenUIElements

/// The menu before the first touch.
class StartScreen : public BaseScreenController {
 public:
  /// Opens the subscription's pop-up; there may be none.
  Handle<Button> vipButton;

 private:
  void OnStart() override;
};

}  // namespace dorvane
