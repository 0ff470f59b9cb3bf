// The testers' overlay of a development build. A shake of the device opens it; its buttons move between
// levels, hand out keys, diamonds and skins, speed the game up, and show or hide the banner and the screens.
#pragma once

#include <mutex>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class AdsManager;
class BaseGameWrapper;
class DiamondFlightManager;
class DynamicChangeableNumber;
class ILevelLoader;

class DevelopmentPanel : public Component {
 public:
  static constexpr int WaitForTotalSeconds = 3;
  static constexpr int WaitForOneStepSeconds = 1;
  static constexpr char IdleStatus[] = "Level Change Status: Idle";
  static constexpr char TimeScalePrefKey[] = "time_scale_pref_key";
  static constexpr int TimeScalePrefDefaultValue = 1;
  static constexpr int TimeScalePrefNormalScaledTimeDefaultValue = 1;
  static constexpr int TimeScalePrefIncreasedScaledTimeValue = 5;
  /// A saved speed above this, or below 1, counts as the default.
  static constexpr int MostTimeScale = 2 * TimeScalePrefIncreasedScaledTimeValue;
  static constexpr float AccelerometerUpdateInterval = 1.0f / 60;
  static constexpr float LowPassKernelWidthInSeconds = 1.0f;

  void OnPanelOpened();
  void OnPanelClosed();
  /// Hides the main canvas and closes the panel, or brings the canvas back. The canvas takes touches either
  /// way.
  void OnUIChanged();
  void OnLevelNumberPlusOneClicked() { ChangeLevelBy(1); }
  void OnLevelNumberPlusTenClicked() { ChangeLevelBy(10); }
  void OnLevelNumberMinusOneClicked() { ChangeLevelBy(-1); }
  void OnLevelNumberMinusTenClicked() { ChangeLevelBy(-10); }
  /// Each press starts the three seconds again, and keeps what was pressed before.
  void StartWaitForLevelRestart();
  void OnExtraKeyCollect();
  void OnExtraKeyRemove();
  void OnLevelRestart();
  void OnMinusTenMetres();
  void OnChestBoxPercentIncreased();
  void OnCrystalsIncreased();
  /// Between 1 and 5, kept from launch to launch.
  void OnGameSpeedIncreased();
  void OnBannerChanged();
  /// One skin of the exclusive group a press, the first that is not owned.
  void OnExclusiveSkinOpened();

  bool IsOpen() const { return _canvasGroupDev && _canvasGroupDev->alpha > 0; }

  Handle<Label> levelChangeStatusText;
  /// Where the diamonds of OnCrystalsIncreased burst from.
  Handle<Object> diamondsText;
  /// Squared when the panel starts.
  float _shakeDetectionThreshold = 2;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// The stored game speed, or the default where that is of no use.
  static int SavedTimeScale();
  void OnFrame() override;
  void ChangeLevelBy(int levels);
  Routine WaitForLevelRestart();
  Routine DiamondFly();

  std::mutex _lock;
  RoutineHandle _waitForLevelRestart;
  Handle<BaseGameWrapper> _baseGameWrapper;
  Handle<ILevelLoader> _levelLoader;
  int _difference = 0;
  bool _bannerEnabled = false;
  bool _canvasHidden = false;
  Handle<DynamicChangeableNumber> _diamondMainText;
  Handle<DiamondFlightManager> _diamondFlight;
  Handle<AdsManager> _adsManager;
  Handle<CanvasGroup> _canvasGroup;
  Handle<CanvasGroup> _canvasGroupDev;
  float _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
  Vec3 _lowPassValue{0};
};

/// Shows a new frame-rate overlay, or puts away the one that is shown.
class FpsOverlayOpener : public Component {
 public:
  void Switch();

  /// A dormant template, whose copies go beside it.
  Handle<Object> overlay;

 private:
  Handle<Object> _shown;
};

}  // namespace dorvane
