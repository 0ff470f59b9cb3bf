// What the computer player knows about the finishes that are games of their own.
#pragma once

#include <optional>

#include "drive/driver.h"

namespace dorvane::drive {

class FinishPlayer {
 public:
  explicit FinishPlayer(Driver& driver) : _driver(driver) {}

  /// If the finish is waiting for a timed tap, waits for the moment and gives it.
  bool TapIfAsked();
  /// Whether the hero has reached such a finish, so that the next swing is planned here.
  static bool IsInCharge();
  /// Nothing while it is better to wait.
  std::optional<float> PlanSwing() const;

  /// From 0, which goes for the poorest reward, to 1, which goes for the best.
  float ambition = 1;

 private:
  void TapWhen(const std::function<bool()>& isTime);

  Driver& _driver;
};

}  // namespace dorvane::drive
