// The queue of the level scene's purchase pop-ups: one shows at a time, and each that asks while another is
// up waits for its turn, first come first served. It never skips one and never gives up waiting.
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
  /// The pop-ups, in the order in which the queue listens to them. They must outlive it.
  explicit ScreensControllerImpl(std::vector<Screen*> screens) : _screens(std::move(screens)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void TryShow(const Callback<>& action);
  void Hide();

  std::vector<Screen*> _screens;
  std::deque<Callback<>> _orderForShow;
  bool _anyShown = false;
};

}  // namespace dorvane
