// The prompt to rate the game, and when it comes. Once the player has said yes, it never comes again.
#pragma once

#include <functional>
#include <memory>

#include "game/rating/store_pages.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace RateUsButtons {
inline constexpr char RateUsButton[] = "Button_RateUs";
inline constexpr char NotNowButton[] = "Button_NotNow";
}  // namespace RateUsButtons

class RateUsScreen : public BaseScreenController {
 public:
  void RateUsClicked();
  void NotNowClicked();
  /// Replaces what closes the prompt.
  void SetNotNowEvent(std::function<void()> notNowEvent) { _notNowClicked = std::move(notNowEvent); }
  void SetScore(int score) { _score = score; }

  std::string _appstoreID;

 private:
  void OnStart() override;

  int _score = 0;
  std::shared_ptr<Store> _store;
  std::function<void()> _notNowClicked;
};

class RateUsTimeTable : public BaseScreenController {
 public:
  /// While online and not yet rated: on the target level, and every so many levels after it.
  bool RateUsExpected() const;

  int _targetLevel = 0;
  /// 0 counts as 1.
  int _periodicity = 0;
};

/// Beside a time table, opens the prompt over a start screen that nothing else has claimed.
class RateUsPrompt : public BaseScreenController {
 public:
  /// Every offer has had its turn by then.
  static constexpr float Delay = 1.2f;

 private:
  void OnStart() override;
};

}  // namespace dorvane
