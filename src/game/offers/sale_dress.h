// The dress of an offer on sale: a badge for a player who has not looked into the shop for a while, and a
// banner with its texts and a countdown to midnight.
#pragma once

#include <chrono>
#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class SaleImageMonoBehaviour : public Component {
 public:
  /// Levels started since the shop was last opened.
  static constexpr char CompletedLevelsPrefs[] = "CompletedLevelsWithoutOpeningStore";

  /// Shown from this many levels on; never hidden here.
  Handle<Object> saleImage;
  int maxLevelCompleted = 0;

 private:
  void OnStart() override;
};

class BlackFridayLocalization : public Component {
 public:
  Handle<Label> bigText, littleText;

 private:
  void OnStart() override;
};

/// Hours, minutes and seconds until midnight: "24:00:00" at midnight itself.
class BlackFridayTimerDisplay : public Component {
 public:
  /// The label for so long left.
  static std::string Text(std::chrono::milliseconds remaining);

  Handle<Label> timerDisplay;

 private:
  void OnStart() override { _timeStart = std::chrono::hours(24); }
  void OnFrame() override;

  std::chrono::milliseconds _timeStart{0};
};

}  // namespace dorvane
