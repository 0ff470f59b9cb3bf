// Draws the composition for a level past the last scripted one, a level ahead of its use.
#pragma once

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class NextLevelPreload {
 public:
  virtual ~NextLevelPreload() = default;
  virtual int NextLevel() const = 0;
  /// The level for which NextLevel was drawn.
  virtual int LevelDrawnFor() const = 0;
  /// For the level `delta` after the current one.
  virtual void GenerateNextLevelIndex(int delta, bool preload) = 0;
};

class NextLevelPreLoadMonoBehaviour : public Component,
                                      public NextLevelPreload,
                                      public SingletonInitialization {
 public:
  static constexpr int OrderOfCrystalLevels = 7;

  void Initialize() override { GenerateRandomLevelNumber(0); }
  int NextLevel() const override { return _nextPreloadedLevelIndex; }
  int LevelDrawnFor() const override { return _drawnFor; }
  void GenerateNextLevelIndex(int delta, bool preload) override;

 private:
  void GenerateRandomLevelNumber(int delta);
  int _nextPreloadedLevelIndex = 0;
  int _drawnFor = 0;
};

namespace NextLevelPreloadFactory {
NextLevelPreload& Find();
}

}  // namespace dorvane
