#include "drive/autoplay/pop_ups.h"

#include "engine/scene/lookup.h"
#include "engine/ui/button.h"

namespace dorvane::drive {
namespace {

struct WayOut {
  /// An object that is active only while the pop-up is, and a button at any depth within it.
  const char* popUp;
  const char* button;
  /// Seconds to sit still after the tap.
  double linger = 0;
};

constexpr double RewardedAdvertTime = 3.5, ChestOpeningTime = 0.5, VipRewardTime = 2.6;

/// The first that is in reach is taken.
constexpr WayOut WaysOut[] = {
    {"Button_AdClose", "Button_AdClose"},
    {"NativeShopScreen", "Button_ExitStore"},
    {"VipReward", "Button_Claim", VipRewardTime},
    {"FirstOption", "Button_Close"},
    {"DailyBonusPopUp", "Button_Claim"},
    {"DailyMissions", "Button_Close"},
    {"RateUs", "Button_NotNow"},
    {"BundleCard", "Button_BundleClose"},
    {"OfferCard", "Button_OfferClose"},
    {"NoAdsPopUp", "Button_NoAdsPopUpClose"},
    {"ChestBoxScreen", "Button_Next"},
    {"ChestBoxScreen", "Button_NoThanks"},
    {"ChestRoomScreen", "Button_Next"},
    {"ChestRoomScreen", "Button_NoThanks"},
    // The way out of the room comes when the keys have been used.
    {"ChestRoomScreen", "Button_Chest1", ChestOpeningTime},
    {"ChestRoomScreen", "Button_Chest2", ChestOpeningTime},
    {"ChestRoomScreen", "Button_Chest3", ChestOpeningTime},
    // Declining this one skips the level, so it is the last resort.
    {"VipLevelScreen", "Button_Claim", RewardedAdvertTime},
    {"VipLevelScreen", "Button_NoThanks"},
};

}  // namespace

bool DismissPopUp(Driver& driver) {
  for (const WayOut& way : WaysOut) {
    const Handle<Object> popUp = FindObject(way.popUp);
    if (!popUp) continue;
    for (const auto& button : popUp->GetAllInChildren<Button>()) {
      const std::string path = button->Owner().Path();
      if (button->Owner().Name() != way.button || !driver.CanTap(path)) continue;
      driver.Tap(path);
      driver.Wait(way.linger);
      return true;
    }
  }
  return false;
}

void DismissPopUpsUntil(Driver& driver, const std::function<bool()>& isClear) {
  constexpr double Patience = 30;
  constexpr int Glance = 6;
  const double start = Use<Clock>().RealTime();
  while (!isClear()) {
    if (Use<Clock>().RealTime() - start > Patience) throw std::runtime_error("A pop-up is still in the way");
    DismissPopUp(driver);
    driver.RunFrames(Glance);
  }
}

}  // namespace dorvane::drive
