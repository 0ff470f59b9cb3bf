#pragma once

namespace dorvane {

/// How a level's result reaches the win screen, before that is shown.
class IFinalScreen {
 public:
  virtual ~IFinalScreen() = default;
  virtual void SetStarsResult(int starsCount) = 0;
  virtual void SetDiamondResult(int diamondsCount) = 0;
};

}  // namespace dorvane
