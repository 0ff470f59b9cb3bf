/*
 * Turns the show and hide events of the given screens into a queue: a request joins the back, and
 * the front is taken when nothing is up or when a screen hides.
 */
#include "game/offers/screens_controller.h"

namespace dorvane {

void ScreensControllerImpl::Initialize() {
  for (const Handle<Screen>& screen : _screens) {
    screen->OnTryShowEvent().Subscribe(*this,
                                       [this, screen](const Callback<>& show) { TryShow(screen, show); });
    screen->OnHideEvent().Subscribe(*this, &ScreensControllerImpl::Hide);
  }
}

void ScreensControllerImpl::Dispose() {
  for (const Handle<Screen>& screen : _screens) {
    // A screen may be gone before this controller is disposed of.
    if (!screen) continue;
    screen->OnTryShowEvent().Unsubscribe(*this);
    screen->OnHideEvent().Unsubscribe(*this);
  }
}

void ScreensControllerImpl::TryShow(const Handle<Screen>& screen, const Callback<>& action) {
  _orderForShow.push_back({screen, action});
  if (!_shown) ShowNext();
}

void ScreensControllerImpl::Hide() {
  _shown = nullptr;
  ShowNext();
}

void ScreensControllerImpl::ShowNext() {
  while (!_orderForShow.empty()) {
    Turn next = std::move(_orderForShow.front());
    _orderForShow.pop_front();
    if (!next.screen || !next.show) continue;
    // Set before the call, so that a request made from within it joins the queue instead of
    // showing at once.
    _shown = next.screen;
    next.show();
    return;
  }
}

}  // namespace dorvane
