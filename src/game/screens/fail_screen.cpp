/*
 * Runs the fail screen's countdown and the two ways to continue after a rewarded advert. Enabling
 * refills the ring, the next physics step with a live image starts the countdown, and an empty
 * ring swaps MainPreset for TimeOutPreset. FailScreen only raises ContinueEvent when the advert
 * pays, whereas ReturnButton resumes the level itself.
 */
#include "game/screens/fail_screen.h"

#include "game/hero/control.h"
#include "game/screens/level_loader.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

using namespace FailScreenUIElements;

constexpr float RingInterval = 0.03f;
constexpr char ContinuePlacement[] = "level_fail_ruxo";

}  // namespace

void FailScreen::OnEnable() {
  // Comes first because it finds the screens manager and level loader that the click handlers use.
  BaseScreenController::OnEnable();
  _timerImage->fillAmount = 1;
  _timerSeted = false;
  TimeOutPreset->SetActive(false);
  MainPreset->SetActive(true);
}

void FailScreen::OnStart() {
  // GetElement is called without `findInChilds`, so the three buttons must be direct children of
  // this object.
  ClickOf(GetElement(ContinueButton)).Subscribe(*this, &FailScreen::ContinueClicked);
  ClickOf(GetElement(TryAgainButton)).Subscribe(*this, &FailScreen::NoThanksClicked);
  ClickOf(GetElement(NoThanksButton)).Subscribe(*this, &FailScreen::NoThanksClicked);
}

void FailScreen::OnPhysicsStep() {
  if (_timerSeted || !_timerImage->IsLive()) return;
  // Keeps later physics steps from starting a second countdown until the screen is enabled again.
  _timerSeted = true;
  StartRoutine(CountDown());
}

Routine FailScreen::CountDown() {
  while (_timerImage->fillAmount > 0) {
    // Each step takes 0.03 / 5 = 0.006 of the ring at the default time, so it empties in about 167
    // steps.
    _timerImage->fillAmount = MoveTowards(_timerImage->fillAmount, 0, RingInterval / _waitingTime);
    co_await Seconds(RingInterval);
  }
  TimeOut();
}

void FailScreen::TimeOut() {
  TimeOutPreset->SetActive(true);
  MainPreset->SetActive(false);
}

void FailScreen::ContinueClicked() {
  PlayClick();
  _scenManager->AdsManager()->ShowRewarded(ContinuePlacement, {*this, [this] { ContinueEvent.Raise(); }});
}

void FailScreen::NoThanksClicked() {
  PlayClick();
  // All three buttons are blocked before the reload, so a second click cannot start another reload
  // or an advert.
  for (const char* name : {ContinueButton, TryAgainButton, NoThanksButton}) {
    GetElement(name)->Require<Button>().interactable = false;
  }
  _levelLoader->ReloadScene("level_fail");
}

void ReturnButton::OnStart() {
  Button& button = Owner().Child(ButtonName).Require<Button>();
  button.clicked.Subscribe(*this, &ReturnButton::ReturnPlayerOnGame);
  button.interactable = true;
}

void ReturnButton::ReturnPlayerOnGame() {
  PlayClick();
  Analytics().CustomEvent("Button respawn Clicked", {});
  // The click is reported at once, but the hero returns only from the advert's callback.
  ToolsFinder::Find().GetAdsManager().ShowRewarded(ContinuePlacement, {*this, [this] { ReturnPlayer(); }});
}

void ReturnButton::ReturnPlayer() {
  const int balance = ToolsFinder::Find().GetGameWrapper().GetCurrencyAmount();
  Analytics().CustomEvent("Player Respawn", {"price", std::to_string(balance)});
  ResumeFailedLevel();
}

void ResumeFailedLevel() {
  Control::Instance->ReturnGame(false);
  ToolsFinder::Find().GetScreensManager().ShowGameScreen();
}

}  // namespace dorvane
