// Shows and hides the screens, which are its object's children. A full screen hides all the others; an
// overlay is only switched on. Hiding switches a screen's children off at once (with their animation, and
// sparing a main preset) and the screen itself 0.3 s later, so every screen needs a preset that brings its
// children back. A screen that is missing stops the game as the manager starts, naming it.
#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "game/screens/final_screen_interface.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AnalyticsManager;
class IAdsManagerView;
class IBaseGameWrapper;
class ILevelLoader;
class ProgressBar;
class ShowVipSubPopUp;

namespace QuillmarScreensName {
inline constexpr char Settings[] = "Settings";
inline constexpr char GDPR[] = "GDPR";
inline constexpr char Start[] = "StartScreen";
inline constexpr char Game[] = "GameScreen";
inline constexpr char Pause[] = "PauseScreen";
inline constexpr char Fail[] = "FailScreen";
inline constexpr char Final[] = "FinalScreen";
inline constexpr char RateUs[] = "RateUs";
inline constexpr char Loading[] = "LoadingScreen";
inline constexpr char CharacterShop[] = "CharacterShopScreen";
inline constexpr char ChestRoom[] = "ChestRoomScreen";
inline constexpr char ChestBox[] = "ChestBoxScreen";
inline constexpr char ReusableUI[] = "ReusableUI";
inline constexpr char DailyMissions[] = "DailyMissions";
inline constexpr char NativeShop[] = "NativeShopScreen";
inline constexpr char VipLevel[] = "VipLevelScreen";
inline constexpr char VipSubscription[] = "NoAdsVipSubscriptionPopUp";
inline constexpr char BladeStorage[] = "BladeStorageScreen";
}  // namespace QuillmarScreensName

class QuillmarScreensManager : public Component, public Initialization {
 public:
  void Initialize() override;

  // Full screens.
  void ShowStartScreen();
  void ShowGameScreen() { ShowAlone(_gameScreen); }
  void ShowFailScreen() { ShowAlone(_failScreen); }
  void ShowFinalScreen() { ShowAlone(_finalScreen); }
  void ShowChestRoom();
  void ShowChestBox() { ShowAlone(_chestBoxScreen); }
  void ShowDailyMissionsScreen() { ShowAlone(_dailyMissions); }
  void ShowNativeShopScreen() { ShowAlone(_nativeShop); }
  /// Shows nothing when the screen has no design of that number.
  void ShowVipLevelScreen(int optionScreenIndex);
  void ShowBladeStorageScreen() { ShowAlone(_bladeStorage); }

  // Overlays.
  void ShowSettingsScreen() { Show(_settingsScreen); }
  void ShowGDPRScreen() { Show(_GDRPScreen); }
  void ShowRateUsScreen() { Show(_rateUsScreen); }
  void ShowPauseScreen();
  void ShowRestartScreen();
  void ShowShopScreen();
  /// The subscription's pop-up, which opens and closes itself and is in no list of screens.
  void ShowVipSubscriptionScreen();
  void HideVipSubscriptionScreen();

  void HideStartScreen() { HideAllScreens(false, _startScreen); }
  void HideSettingsScreen() { HideAllScreens(false, _settingsScreen); }
  void HideGDPRScreen() { HideAllScreens(false, _GDRPScreen); }
  void HideGameScreen() { HideAllScreens(false, _gameScreen); }
  void HidePauseScreen() { HideAllScreens(false, _pauseScreen); }
  void HideFailScreen() { HideAllScreens(false, _failScreen); }
  void HideFinalScreen() { HideAllScreens(false, _finalScreen); }
  void HideRateUsScreen() { HideAllScreens(false, _rateUsScreen); }
  void HideShopScreen();
  void HideChestRoom() { HideAllScreens(false, _chestRoomScreen); }
  void HideChestBox() { HideAllScreens(false, _chestBoxScreen); }
  void HideDailyMissionsScreen() { HideAllScreens(false, _dailyMissions); }
  /// Its close button: back to the start screen.
  void CloseDailyMissionsScreen();
  void HideNativeShopScreen() { HideAllScreens(false, _nativeShop); }
  void HideVipLevelScreen() { HideAllScreens(false, _vipLevelScreen); }
  void HideBladeStorageScreen() { HideAllScreens(false, _bladeStorage); }

  /// With `active`, hides every screen but the given one; without, hides only that.
  ///
  /// The VIP level screen and the missions wait for the player's answer: hidden by another screen, such as
  /// the start screen that a closing pop-up shows, they come back when the start screen is next shown.
  void HideAllScreens(bool active, const Handle<Object>& screen);

  void SetDiamondsToFinalScreen(int diamondsCount) { _iFinalScreen->SetDiamondResult(diamondsCount); }
  void SetStarsToFinalScreen(int starsCount) { _iFinalScreen->SetStarsResult(starsCount); }

  void SetGemsCounterParent(Object& parent) { _globalDiamondsObject->SetParent(parent); }
  void SetGemsCounterDefaultParent() { SetGemsCounterParent(*_reusableUI); }

  void AddChestRoomKey();

  void SetProgressBarCount(int count);
  void UpdateProggresBarValue(float value);
  float GetBarValue();

  /// True from ShowStartScreen until any other full screen is shown or anything is hidden.
  bool OnlyStartScreenActive() const { return _onlyStartScreenActive; }
  void SetOnlyStartScreenActive(bool value) { _onlyStartScreenActive = value; }

  /// The start screen is up and staying, and nothing else is: neither coming in nor not yet gone.
  bool StartScreenStandsAlone() const;

  const std::vector<Handle<Object>>& ScreenObjects() const { return _screenObjects; }
  /// Empty until Initialize.
  const Handle<IAdsManagerView>& AdsManager() const { return _adsManager; }
  const Handle<ILevelLoader>& LevelLoaderl() const { return _levelLoader; }
  const Handle<IBaseGameWrapper>& GameWrapper() const { return _gameWrapper; }
  const Handle<Object>& BaseWrapperObject() const { return _baseWrapperObject; }
  const Handle<Object>& LevelLoaderObject() const { return _levelLoaderObject; }

  Event<bool> OnStartScreenShown;

  Handle<Object> _baseWrapperObject;
  Handle<Object> _levelLoaderObject;
  Handle<Object> _globalDiamondsObject;

 private:
  void OnEnable() override;
  Handle<Object> Register(std::string_view name);
  void Show(const Handle<Object>& screen);
  void ShowAlone(const Handle<Object>& screen);
  Routine HideScreen(Handle<Object> screen);
  bool IsGoing(const Object& screen) const;
  bool WaitsForAnAnswer(const Handle<Object>& screen) const;
  /// Shows again the last of the pop-ups that another has hidden, if there is one.
  bool BringBackCovered();
  ProgressBar& ShownProgressBar();

  Handle<ILevelLoader> _levelLoader;
  Handle<IBaseGameWrapper> _gameWrapper;
  Handle<IAdsManagerView> _adsManager;
  Handle<IFinalScreen> _iFinalScreen;
  Handle<Object> _reusableUI, _startScreen, _settingsScreen, _GDRPScreen, _gameScreen, _pauseScreen,
      _failScreen, _finalScreen, _rateUsScreen, _characterShopScreen, _chestRoomScreen, _chestBoxScreen,
      _dailyMissions, _nativeShop, _vipLevelScreen, _bladeStorage;
  Handle<ProgressBar> _progressBar;
  Handle<ShowVipSubPopUp> _vipSubscriptionScreen;
  Handle<AnalyticsManager> _analitics;
  std::vector<Handle<Object>> _screenObjects;
  /// Hidden by another screen before the player answered them, the latest last.
  std::vector<Handle<Object>> _covered;
  int _vipLevelOption = 0;
  /// By the screen's name.
  std::map<std::string, RoutineHandle> _pendingHides;
  bool _onlyStartScreenActive = false;
};

}  // namespace dorvane
