// A pop-up of the purchase queue. It asks the queue for its turn by raising its show action, and tells the
// queue when it has hidden, so that the next one may show. The queue itself is `ScreensControllerImpl`.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "game/prelude.h"

namespace dorvane {

class Screen {
 public:
  virtual ~Screen() = default;

  /// Raised with the pop-up's show action when it wants to show.
  virtual Event<Callback<>>& OnTryShowEvent() = 0;
  /// Raised when the pop-up has hidden.
  virtual Event<>& OnHideEvent() = 0;

  virtual void TryShow() = 0;
  virtual void Hide() = 0;
};

class BaseScreen : public Screen, public Trackable {
 public:
  Event<Callback<>>& OnTryShowEvent() override { return _onTryShowEvent; }
  Event<>& OnHideEvent() override { return _onHideEvent; }

  void TryShow() override {}
  void Hide() override { _onHideEvent.Raise(); }

 protected:
  /// Asks for a turn; `show` runs when the queue gives it.
  void TryShow(Callback<> show) { _onTryShowEvent.Raise(std::move(show)); }

 private:
  Event<Callback<>> _onTryShowEvent;
  Event<> _onHideEvent;
};

}  // namespace dorvane
