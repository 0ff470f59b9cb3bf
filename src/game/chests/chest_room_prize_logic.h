// Which opening of a chest room brings the product, whichever chest the player taps: one of the first three
// in his first room, and after that one of the first, middle or last three, by the chances.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace dorvane {

inline constexpr int ChestsInRoom = 9;

class IPrizeLogic {
 public:
  virtual ~IPrizeLogic() = default;
  /// Counts an opening, and says whether it is the one.
  virtual bool IsPrize() = 0;
};

class ChestRoomPrizeLogic {
 public:
  virtual ~ChestRoomPrizeLogic() = default;
  /// In percent: that it is among the first three, the first six, and all nine.
  virtual int FirstChance() const = 0;
  virtual int SecondChance() const = 0;
  virtual int ThirdChance() const = 0;
  virtual int CountShowChestRoomForTest() const = 0;
};

class ChestRoomPrizeLogicPresenter {
 public:
  virtual ~ChestRoomPrizeLogicPresenter() = default;
  virtual bool IsPrize() = 0;
  /// Begins a room; `number` is 0 for the player's first.
  virtual void SetPrizeChest(int number) = 0;
  /// Logs where the prize falls in a run of rooms, for tuning the chances.
  virtual void PrizeLogicTest(ChestRoomPrizeLogicPresenter& logic) = 0;
};

class ChestRoomPrizeLogicImpl : public ChestRoomPrizeLogicPresenter {
 public:
  explicit ChestRoomPrizeLogicImpl(ChestRoomPrizeLogic& view) : _view(view) {}
  bool IsPrize() override { return _chestOpen++ == _chestPrize; }
  void SetPrizeChest(int number) override;
  void PrizeLogicTest(ChestRoomPrizeLogicPresenter& logic) override;

 private:
  Handle<ChestRoomPrizeLogic> _view;
  int _chestOpen = 0;
  int _chestPrize = 0;
};

class ChestRoomPrizeLogicMono : public Component, public ChestRoomPrizeLogic, public IPrizeLogic {
 public:
  static constexpr char FirstChestBox[] = "FirstChestBox";

  bool IsPrize() override { return _presenter->IsPrize(); }
  int FirstChance() const override { return firstChance; }
  int SecondChance() const override { return secondChance; }
  int ThirdChance() const override { return thirdChance; }
  int CountShowChestRoomForTest() const override { return countShowChestRoomForTest; }
  void PrizeLogicTest();

  int firstChance = 0, secondChance = 0, thirdChance = 100;
  int countShowChestRoomForTest = 0;

 private:
  void OnStart() override;

  std::unique_ptr<ChestRoomPrizeLogicPresenter> _presenter;
};

}  // namespace dorvane
