/*
 * Asks the player to rate the game and decides when to ask. RateUsPrompt waits, then consults the
 * RateUsTimeTable on its own object before it opens the screen. The screen reports the answer and
 * closes through _notNowClicked, while a yes is also recorded in the wrapper that RateUsExpected
 * reads.
 */
#include "game/rating/rate_us_screen.h"

#include "engine/core/build_kind.h"
#include "engine/device/device.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

void RateUsScreen::OnStart() {
  Analytics().RateUsShown(_baseWrapper->GetCurrentLevel(), _score);
  _store = StoreFactory::CreateStore(_appstoreID);
  ClickOf(GetElement(RateUsButtons::RateUsButton)).Subscribe(*this, &RateUsScreen::RateUsClicked);
  ClickOf(GetElement(RateUsButtons::NotNowButton)).Subscribe(*this, &RateUsScreen::NotNowClicked);
  // The default fills in only when SetNotNowEvent has not been called before the start, so an
  // earlier replacement is kept.
  if (!_notNowClicked) _notNowClicked = [this] { _scenManager->HideRateUsScreen(); };
}

void RateUsScreen::RateUsClicked() {
  PlayClick();
  if (IsDebugBuild) LogInfo("RateUsClicked()");
  _baseWrapper->SetRateUsClicked();
  Analytics().RateUsYes(_baseWrapper->GetCurrentLevel());
  // Not on this screen, which is about to go.
  ToolsFinder::Find().GetWaitingView().StartRoutine(_store->OpenAppPage());
  // Calls the closing function directly, since NotNowClicked() would also report a no.
  _notNowClicked();
}

void RateUsScreen::NotNowClicked() {
  PlayClick();
  _notNowClicked();
  Analytics().RateUsNo(_baseWrapper->GetCurrentLevel());
}

bool RateUsTimeTable::RateUsExpected() const {
  // With a target of 5 and a periodicity of 3, the levels are 5, 8 and 11. A periodicity of 0 is
  // tested before the remainder, because dividing by it is undefined.
  const int since = _baseWrapper->GetCurrentLevel() - _targetLevel;
  return Use<Device>().IsOnline() && !_baseWrapper->IsRateUsClicked() && since >= 0 &&
         (_periodicity == 0 || since % _periodicity == 0);
}

void RateUsPrompt::OnStart() {
  After(Seconds(Delay), [this] {
    // Tested after the delay, not before it, because another screen may have opened in the
    // meantime.
    if (_scenManager->OnlyStartScreenActive() && Owner().Require<RateUsTimeTable>().RateUsExpected()) {
      _scenManager->ShowRateUsScreen();
    }
  });
}

}  // namespace dorvane
