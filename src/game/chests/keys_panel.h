// The keys of the chest room, as the player sees them. Every change is saved at once.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// As many as can be held.
inline constexpr int KeysForChestRoom = 3;

class KeyCounter : public BaseScreenController {
 public:
  bool KeysAreAvailable() const { return Count() > 0; }
  void SetNewKey() { Add(1); }
  void UseKey() { Add(KeysAreAvailable() ? -1 : 0); }
  void RestoreKeys();

 private:
  void OnStart() override { Show(Count()); }
  virtual void Show(int count) = 0;
  int Count() const;
  void Add(int keys);
};

/// The level's counter: "2/3".
class KeysPanel : public KeyCounter {
 public:
  /// Optional.
  Handle<Label> counter;

 private:
  void Show(int count) override;
};

/// A key gained or spent outside the chest room. It is saved even while the level's counter is put away, and
/// shown on it when it is there.
void GainChestRoomKey();
void SpendChestRoomKey();

/// The chest room's row of icons.
class CustomKeysPanel : public KeyCounter {
 public:
  std::vector<Handle<Object>> activeKeys;

 private:
  void Show(int count) override;
};

}  // namespace dorvane
