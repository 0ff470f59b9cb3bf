#include "game/offers/screens_controller.h"

namespace dorvane {

void ScreensControllerImpl::Initialize() {
  for (Screen* screen : _screens) {
    screen->OnTryShowEvent().Subscribe(*this, &ScreensControllerImpl::TryShow);
    screen->OnHideEvent().Subscribe(*this, &ScreensControllerImpl::Hide);
  }
}

void ScreensControllerImpl::Dispose() {
  for (Screen* screen : _screens) {
    screen->OnTryShowEvent().Unsubscribe(*this);
    screen->OnHideEvent().Unsubscribe(*this);
  }
}

void ScreensControllerImpl::TryShow(const Callback<>& action) {
  if (_anyShown) {
    _orderForShow.push_back(action);
    return;
  }
  _anyShown = true;
  action();
}

void ScreensControllerImpl::Hide() {
  _anyShown = false;
  if (_orderForShow.empty()) return;
  const Callback<> next = std::move(_orderForShow.front());
  _orderForShow.pop_front();
  _anyShown = true;
  next();
}

}  // namespace dorvane
