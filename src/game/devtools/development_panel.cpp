/*
 * Watches the accelerometer for a shake, opens the panel on one, and carries out its buttons. The
 * panel and the main canvas are hidden through their canvas groups. Level buttons add up in one
 * difference, which a restartable countdown applies when it runs out. The game speed goes through
 * the preferences, so that a new start takes up the last choice. The start looks up the objects
 * that most buttons use, and has to come before them.
 */
#include "game/devtools/development_panel.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "game/ads/ad_wrappers.h"
#include "game/ads/ads_manager.h"
#include "game/chests/keys_panel.h"
#include "game/hero/control.h"
#include "game/levels/next_level_preload.h"
#include "game/progress/base_game_wrapper.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/screens/level_loader.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/shop/products_container.h"
#include "game/shop/skins/store_data.h"
#include "game/startup/tools_finder.h"
#include "game/startup/utils_dorvane.h"
#include "services/ads/ad_service.h"

namespace dorvane {
namespace {

/// Whether this launch has said that the saved speed is of no use.
struct TimeScaleRefused {
  /// Nothing said yet this launch.
  static constexpr bool MadeOnFirstUse = true;
  bool reported = false;
};

constexpr float DiamondStepSeconds = 0.5f;
constexpr int FlyingDiamonds = 80;
constexpr int DiamondsGiven = 20000;
constexpr char ChestBoxProgressKey[] = "ChestBoxProgress";
constexpr int ChestBoxAlmostFull = 99;

// The object stays active while hidden, since the panel's own frame update has to go on watching
// for the next shake.
void Show(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = group.catchesPointer = shown;
}

}  // namespace

void DevelopmentPanel::OnCreate() { _canvasGroupDev = Owner().Require<CanvasGroup>(); }

void DevelopmentPanel::OnStart() {
  _diamondMainText = RequireWithTag("GlobalDiamonds").Require<DynamicChangeableNumber>();
  _diamondFlight = RequireObject("FinalDiamondFlightDev").Require<DiamondFlightManager>();
  _adsManager = RequireObject(ToolsNames::AdsManagerName).Require<AdsManager>();
  _canvasGroup = RequireObject("CanvasQuillmar").GetOrAdd<CanvasGroup>();
  const auto screens = RequireObject(ToolsNames::QuillmarScreensName).Get<QuillmarScreensManager>();
  if (!screens) UtilsDorvane::LogAndCrash("QuillmarScreensManager could not be found.");
  _baseGameWrapper = screens->BaseWrapperObject()->Require<BaseGameWrapper>();
  _levelLoader = screens->LevelLoaderObject()->Get<ILevelLoader>();

  // One sixtieth: each frame moves the smoothed reading about 1.7 % of the way to the new one.
  _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
  // Squared once here so that the frame update can compare squared lengths without a root: 2
  // becomes 4, and a jolt still has to reach a length of 2.
  _shakeDetectionThreshold *= _shakeDetectionThreshold;
  // Starting from the present reading keeps gravity itself from counting as a jolt in the first
  // frames.
  _lowPassValue = Use<Device>().Acceleration();
  Use<Clock>().SetTimeScale(static_cast<float>(SavedTimeScale()));
}

// A speed of 0 or less stands the game still, and a much greater one leaves no time to draw.
int DevelopmentPanel::SavedTimeScale() {
  const Preferences& saved = Use<Preferences>();
  const int speed = saved.GetIntWithin(TimeScalePrefKey, 1, MostTimeScale, TimeScalePrefDefaultValue);
  // The accepted speed is the fallback here, so a missing preference compares equal and is not
  // reported. A stored 50 differs from the 1 that serves, and is logged once a launch; a stored 10
  // is within range and serves as it is.
  const int stored = saved.GetInt(TimeScalePrefKey, speed);
  if (stored != speed && !std::exchange(Use<TimeScaleRefused>().reported, true)) {
    LogError("The saved game speed {} is of no use, and {} serves", stored, speed);
  }
  return speed;
}

void DevelopmentPanel::OnFrame() {
  const Vec3 acceleration = Use<Device>().Acceleration();
  // The smoothed value follows slow changes such as tilting the device, so what is left after
  // subtracting it is the sudden part. The clamp keeps a step from overshooting the reading.
  _lowPassValue += (acceleration - _lowPassValue) * std::clamp(_lowPassFilterFactor, 0.0f, 1.0f);
  const Vec3 jolt = acceleration - _lowPassValue;
  if (glm::dot(jolt, jolt) < _shakeDetectionThreshold) return;
  // A shake is also the way back from a hidden canvas, which is shown again before the panel
  // opens.
  if (_canvasHidden) OnUIChanged();
  OnPanelOpened();
}

void DevelopmentPanel::OnPanelOpened() { Show(*_canvasGroupDev, true); }

void DevelopmentPanel::OnPanelClosed() { Show(*_canvasGroupDev, false); }

void DevelopmentPanel::OnUIChanged() {
  if (_canvasHidden) {
    _canvasGroup->alpha = 1;
    _canvasHidden = false;
  } else {
    _canvasHidden = true;
    OnPanelClosed();
    _canvasGroup->alpha = 0;
  }
  _canvasGroup->catchesPointer = _canvasGroup->interactable = true;
}

void DevelopmentPanel::ChangeLevelBy(int levels) {
  // Presses add up: plus ten and then minus one within the countdown make a change of nine.
  _difference += levels;
  StartWaitForLevelRestart();
}

void DevelopmentPanel::StartWaitForLevelRestart() {
  const std::lock_guard lock(_lock);
  // The running countdown is stopped first, so that no two of them change the level. The
  // difference is left alone, which is how earlier presses survive.
  _waitForLevelRestart.Stop();
  _waitForLevelRestart = StartRoutine(WaitForLevelRestart());
}

Routine DevelopmentPanel::WaitForLevelRestart() {
  for (int left = WaitForTotalSeconds; left > 0; --left) {
    levelChangeStatusText->SetText(fmt::format("Changing to level {0} in {1} seconds...",
                                               _baseGameWrapper->GetCurrentLevel() + _difference, left));
    co_await Seconds(WaitForOneStepSeconds);
  }
  const int target = _baseGameWrapper->GetCurrentLevel() + _difference;
  // Levels start at 1. At level 5, minus ten gives -5, so nothing is loaded, the status goes idle
  // and the difference is cleared for the next press.
  if (target > 0) {
    _baseGameWrapper->SetLevel(target);
    NextLevelPreloadFactory::Find().GenerateNextLevelIndex(0, false);
    _levelLoader->ReloadScene("level_fail");
  } else {
    levelChangeStatusText->SetText(IdleStatus);
    _difference = 0;
  }
}

void DevelopmentPanel::OnExtraKeyCollect() { GainChestRoomKey(); }

void DevelopmentPanel::OnExtraKeyRemove() { SpendChestRoomKey(); }

void DevelopmentPanel::OnLevelRestart() { _levelLoader->ReloadScene("level_fail"); }

void DevelopmentPanel::OnMinusTenMetres() { ToolsFinder::Find().GetHero().ReturnGame(true); }

void DevelopmentPanel::OnChestBoxPercentIncreased() {
  Use<Preferences>().SetInt(ChestBoxProgressKey, ChestBoxAlmostFull);
}

void DevelopmentPanel::OnCrystalsIncreased() { StartRoutine(DiamondFly()); }

Routine DevelopmentPanel::DiamondFly() {
  // The 80 that fly are only for show; the counter and the currency are given DiamondsGiven. The
  // burst from the button, the flight to the counter and the end are half a second apart.
  _diamondFlight->SetDiamonds(FlyingDiamonds);
  _diamondFlight->SetDiamondsPosition(diamondsText->Position());
  co_await Seconds(DiamondStepSeconds);
  _diamondFlight->RunDiamondsFromPoint(Vec3{0}, 0.04f, 0.3f, false, 100, 200, -500);
  co_await Seconds(DiamondStepSeconds);
  _diamondFlight->RunDiamondsFromPoint(_diamondMainText->Owner().Position(), 0.13f, 0.3f, true);
  _diamondMainText->SetDeltaNumber(0.5f, 0.7f, DiamondsGiven, false);
  _baseGameWrapper->SetCurrencyAmount(DiamondsGiven);
  co_await Seconds(DiamondStepSeconds);
}

void DevelopmentPanel::OnGameSpeedIncreased() {
  // Anything but 5 turns into 5, so a saved speed of 3 goes up first and only the next press
  // returns to 1. Both results lie within the range that the next start accepts.
  const int speed = static_cast<int>(Use<Clock>().TimeScale()) == TimeScalePrefIncreasedScaledTimeValue
                        ? TimeScalePrefNormalScaledTimeDefaultValue
                        : TimeScalePrefIncreasedScaledTimeValue;
  Use<Clock>().SetTimeScale(static_cast<float>(speed));
  Use<Preferences>().SetInt(TimeScalePrefKey, speed);
  OnPanelClosed();
}

void DevelopmentPanel::OnBannerChanged() {
  // The exchange flips the flag and yields its old state, so the first press shows the banner. The
  // flag follows this button's presses only, not a banner shown from elsewhere.
  if (std::exchange(_bannerEnabled, !_bannerEnabled)) {
    Use<services::AdService>().DestroyBanner(MaxSdkAdUnits::BannerAdUnitId());
  } else {
    _adsManager->ShowBanner();
  }
}

void DevelopmentPanel::OnExclusiveSkinOpened() {
  const Handle<Object> holder = FindObject(ToolsNames::ProductContainerName);
  const Handle<ProductsContainer> container = holder ? holder->Get<ProductsContainer>() : nullptr;
  if (!container) UtilsDorvane::LogAndCrash("ProductsContainer is not found");
  for (const ProductPtr& product : container->Products()) {
    // Goes through the products in the container's order and stops after the first one it grants.
    // With the whole group owned, a press does nothing. Ownership is recorded under the group, but
    // the active product is set by type.
    if (product->GroupId != SkinShop::ExclusiveGroup) continue;
    if (container->IsProductAvailable(product->GroupId, product->Id)) continue;
    container->SetBoughtProduct(product->GroupId, product->Id, true);
    container->SetActiveProduct(product->TypeId, product->Id);
    return;
  }
}

void FpsOverlayOpener::Switch() {
  // An overlay that was switched off by other means counts as put away: it is destroyed, and a
  // fresh copy takes its place.
  const bool wasShown = _shown && _shown->IsActiveSelf();
  if (_shown) _shown->Destroy();
  _shown = wasShown ? nullptr : &overlay->Copy(overlay->Parent());
}

}  // namespace dorvane
