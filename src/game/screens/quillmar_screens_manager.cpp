/*
 * Turns each change of screen into a showing and a set of timed hides. Show switches a screen on,
 * ending any hide still running for it. ShowAlone then calls HideAllScreens, which starts a
 * HideScreen routine for each other screen and keeps its handle in _pendingHides. Pop-ups hidden
 * before an answer wait in _covered until ShowStartScreen brings the latest back. Initialize has
 * to run before any showing, since it fills the screen handles.
 */
#include "game/screens/quillmar_screens_manager.h"

#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/chests/keys_panel.h"
#include "game/progress/base_game_wrapper.h"
#include "game/screens/level_loader.h"
#include "game/screens/pause_screen.h"
#include "game/screens/progress_bar.h"
#include "game/screens/screen_state.h"
#include "game/screens/ui_base_class.h"
#include "game/screens/vip_level_screen.h"
#include "game/startup/tools_finder.h"
#include "game/startup/utils_dorvane.h"
#include "game/subscription/show_vip_sub_pop_up.h"

namespace dorvane {
namespace {

// Seconds that the children's hiding animations get before the screen itself goes off.
constexpr float HideTime = 0.3f;

void HideElement(Object& element) {
  const auto reader = element.Get<ScreenStateReader>();
  if (reader && reader->MainPreset()) return;
  if (const auto animated = element.Get<UIBaseClass>()) {
    animated->Hide();
  } else {
    element.SetActive(false);
  }
}

}  // namespace

void QuillmarScreensManager::OnEnable() {
  _levelLoader = _levelLoaderObject->Get<ILevelLoader>();
  _gameWrapper = _baseWrapperObject->Get<IBaseGameWrapper>();
}

void QuillmarScreensManager::Initialize() {
  namespace names = QuillmarScreensName;
  _reusableUI = Owner().FindChild(names::ReusableUI);
  _startScreen = Register(names::Start);
  _settingsScreen = Register(names::Settings);
  _GDRPScreen = Register(names::GDPR);
  _gameScreen = Register(names::Game);
  _pauseScreen = Register(names::Pause);
  _failScreen = Register(names::Fail);
  _finalScreen = Register(names::Final);
  _rateUsScreen = Register(names::RateUs);
  _characterShopScreen = Register(names::CharacterShop);
  _chestRoomScreen = Register(names::ChestRoom);
  _chestBoxScreen = Register(names::ChestBox);
  _dailyMissions = Register(names::DailyMissions);
  _nativeShop = Register(names::NativeShop);
  _vipLevelScreen = Register(names::VipLevel);
  _bladeStorage = Register(names::BladeStorage);
  _vipSubscriptionScreen = Owner().Child(names::VipSubscription).Require<ShowVipSubPopUp>();
  _progressBar = FindComponent<ProgressBar>();
  _adsManager = ToolsFinder::Find().GetAdsManager();

  _iFinalScreen = _finalScreen->Get<IFinalScreen>();
  _iFinalScreen->SetStarsResult(0);
  _analitics = ToolsFinder::Find().GetAnalyticsManager();
  _startScreen->SetActive(true);
}

Handle<Object> QuillmarScreensManager::Register(std::string_view name) {
  // Here, where its name is known, and not at its first showing or in the start screen's test.
  Handle<Object> screen = Owner().FindChild(name);
  if (!screen)
    UtilsDorvane::LogAndCrash(fmt::format("There is no screen \"{}\" below \"{}\".", name, Owner().Name()));
  _screenObjects.push_back(screen);
  return screen;
}

void QuillmarScreensManager::ShowStartScreen() {
  // A waiting pop-up that is still up is put among the covered ones by this call, and the next
  // line brings it straight back.
  ShowAlone(_startScreen);
  // The event is raised only when the start screen stays; a pop-up brought back has just replaced
  // it.
  if (BringBackCovered()) return;
  OnStartScreenShown.Raise(_onlyStartScreenActive);
}

void QuillmarScreensManager::CloseDailyMissionsScreen() {
  // This has to come first. Once the missions are on their way out they no longer count as up, so
  // ShowStartScreen does not take them for unanswered and show them again.
  HideDailyMissionsScreen();
  ShowStartScreen();
}

bool QuillmarScreensManager::BringBackCovered() {
  if (_covered.empty()) return false;
  const Handle<Object> screen = _covered.back();
  _covered.pop_back();
  // The VIP screen also needs its design chosen, so it goes back through its own method with the
  // option last shown.
  screen == _vipLevelScreen ? ShowVipLevelScreen(_vipLevelOption) : ShowAlone(screen);
  return true;
}

void QuillmarScreensManager::ShowChestRoom() {
  _analitics->ChestRoomShown(_gameWrapper->GetCurrentLevel());
  ShowAlone(_chestRoomScreen);
}

void QuillmarScreensManager::ShowVipLevelScreen(int optionScreenIndex) {
  auto& options = _vipLevelScreen->Require<VipScreenOptionState>();
  // Tested before anything changes, so a number without a design leaves the current screen and the
  // remembered option as they were.
  if (!options.HasOption(optionScreenIndex))
    return LogWarning("The VIP level screen has no option {}", optionScreenIndex);
  _vipLevelOption = optionScreenIndex;
  Show(_vipLevelScreen);
  options.ChangeScreenOption(optionScreenIndex);
  HideAllScreens(true, _vipLevelScreen);
}

void QuillmarScreensManager::ShowPauseScreen() {
  Show(_pauseScreen);
  _pauseScreen->Require<PauseScreen>().SetPausePreset();
}

void QuillmarScreensManager::ShowRestartScreen() {
  // Uses the pause screen's object, so the game is paused here too, but the restart preset sends
  // no report of a pause.
  Show(_pauseScreen);
  _pauseScreen->Require<PauseScreen>().SetRestartPreset();
}

void QuillmarScreensManager::ShowShopScreen() {
  Show(_characterShopScreen);
  _analitics->ShopOpened(_gameWrapper->GetCurrentLevel(), _gameWrapper->GetCurrencyAmount());
  SetGemsCounterParent(*_characterShopScreen);
}

void QuillmarScreensManager::HideShopScreen() {
  // The counter leaves the shop before the hiding starts, or it would be switched off along with
  // the shop's other children.
  SetGemsCounterDefaultParent();
  HideAllScreens(false, _characterShopScreen);
  _analitics->ShopClosed(_gameWrapper->GetCurrencyAmount());
}

void QuillmarScreensManager::ShowVipSubscriptionScreen() { _vipSubscriptionScreen->ShowScreen(); }

void QuillmarScreensManager::HideVipSubscriptionScreen() { _vipSubscriptionScreen->HideScreen(); }

void QuillmarScreensManager::Show(const Handle<Object>& screen) {
  // A screen caught on its way out goes off first: only a fresh start brings its children back.
  if (const RoutineHandle hide = _pendingHides[screen->Name()]) {
    hide.Stop();
    screen->SetActive(false);
  }
  // HideScreen takes the pointer away, and a screen shown again without this line would ignore its
  // clicks.
  screen->GetOrAdd<CanvasGroup>().catchesPointer = true;
  screen->SetActive(true);
}

void QuillmarScreensManager::ShowAlone(const Handle<Object>& screen) {
  Show(screen);
  HideAllScreens(true, screen);
}

void QuillmarScreensManager::HideAllScreens(bool active, const Handle<Object>& screen) {
  // The given screen is either coming up or being closed by request, so in both cases it must stop
  // waiting to be brought back.
  std::erase(_covered, screen);
  for (const Handle<Object>& registered : _screenObjects) {
    // When `active` is true this skips the given screen, and when it is false it skips all the
    // others.
    if (!registered || (registered == screen) == active) continue;
    // Read before the new hide starts. A screen that was already leaving has been closed, not
    // covered, and must not return later.
    const bool isUp = registered->IsActive() && !IsGoing(*registered);
    if (active && isUp && WaitsForAnAnswer(registered) &&
        std::ranges::find(_covered, registered) == _covered.end())
      _covered.push_back(registered);
    RoutineHandle& hide = _pendingHides[registered->Name()];
    // One hide is kept for each screen name. Asking again stops the old routine and starts the
    // wait from the beginning.
    hide.Stop();
    hide = StartRoutine(HideScreen(registered));
  }
  // Show does not come through here, so an overlay put on top of the start screen leaves the flag
  // as it was.
  _onlyStartScreenActive = active && screen == _startScreen;
}

Routine QuillmarScreensManager::HideScreen(Handle<Object> screen) {
  // What is leaving takes no touch: its buttons would act on what has already taken its place.
  screen->GetOrAdd<CanvasGroup>().catchesPointer = false;
  // The loop walks a copy, so it holds even if hiding a child changes the screen's list of
  // children.
  for (Object* child : std::vector(screen->Children())) HideElement(*child);
  // Real time, because it is the pause screen's going that ends a pause.
  co_await RealSeconds(HideTime);
  screen->SetActive(false);
}

bool QuillmarScreensManager::IsGoing(const Object& screen) const {
  const auto hide = _pendingHides.find(screen.Name());
  // An entry stays in the map after its hide has ended, so the handle is tested as well as the
  // entry. Using find also keeps a mere question from adding entries.
  return hide != _pendingHides.end() && hide->second;
}

bool QuillmarScreensManager::WaitsForAnAnswer(const Handle<Object>& screen) const {
  return screen == _vipLevelScreen || screen == _dailyMissions;
}

bool QuillmarScreensManager::StartScreenStandsAlone() const {
  return std::ranges::all_of(_screenObjects, [this](const Handle<Object>& screen) {
    const bool isUp = screen->IsActive() && !IsGoing(*screen);
    return isUp == (screen == _startScreen);
  });
}

void QuillmarScreensManager::AddChestRoomKey() { GainChestRoomKey(); }

void QuillmarScreensManager::SetProgressBarCount(int count) { ShownProgressBar().SetSliderCount(count); }

void QuillmarScreensManager::UpdateProggresBarValue(float value) {
  ShownProgressBar().UpdateProgressValue(value);
}

float QuillmarScreensManager::GetBarValue() { return ShownProgressBar().GetCurrentValue(); }

ProgressBar& QuillmarScreensManager::ShownProgressBar() {
  // Switched on before use, because the bar finds its main slider in OnEnable and SetSliderCount
  // copies that slider.
  _progressBar->Owner().SetActive(true);
  return *_progressBar;
}

}  // namespace dorvane
