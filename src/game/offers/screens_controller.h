// The queue of the level scene's purchase pop-ups: one shows at a time, and each that asks while another is
// up waits for its turn, first come first served. A pop-up whose show action or whose self has gone by its
// turn is passed over, and so is one that goes while it is up, so that the rest never wait for good.
#pragma once

#include <deque>
#include <vector>

#include "game/offers/base_screen.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class ScreensController {
 public:
  virtual ~ScreensController() = default;
};

class ScreensControllerImpl : public ScreensController,
                              public Initialization,
                              public IDisposable,
                              public Trackable {
 public:
  /// The pop-ups, in the order in which the queue listens to them.
  explicit ScreensControllerImpl(std::vector<Handle<Screen>> screens) : _screens(std::move(screens)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  struct Turn {
    Handle<Screen> screen;
    Callback<> show;
  };

  void TryShow(const Handle<Screen>& screen, const Callback<>& action);
  void Hide();
  void ShowNext();

  std::vector<Handle<Screen>> _screens;
  std::deque<Turn> _orderForShow;
  /// Empty while none is up, or once the one that was has gone.
  Handle<Screen> _shown;
};

}  // namespace dorvane
