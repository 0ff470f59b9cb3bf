/*
 * Changes the saved number of chest-room keys and redraws whichever display is present. The panels
 * and the free functions work on the same saved amount, so a change made without a panel appears
 * when one next starts.
 */
#include "game/chests/keys_panel.h"

#include "game/progress/base_game_wrapper.h"
#include "game/screens/screen_tools.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

// From the locator, since the room asks before its row of keys has been switched on.
int KeyCounter::Count() const { return ToolsFinder::Find().GetGameWrapper().GetChestRoomKeysAmount(); }

void KeyCounter::Add(int keys) {
  // The argument is a change, not a total: UseKey passes -1. The count is then read back, so the
  // display follows the saved amount.
  ToolsFinder::Find().GetGameWrapper().SetChestRoomKeysAmount(keys);
  Show(Count());
}

void KeyCounter::RestoreKeys() {
  Add(KeysForChestRoom);
  Analytics().GetMoreKeysReceived();
}

void GainChestRoomKey() {
  if (const Handle<KeysPanel> panel = FindComponent<KeysPanel>()) return panel->SetNewKey();
  ToolsFinder::Find().GetGameWrapper().SetChestRoomKeysAmount(1);
}

void SpendChestRoomKey() {
  if (const Handle<KeysPanel> panel = FindComponent<KeysPanel>()) return panel->UseKey();
  IBaseGameWrapper& saved = ToolsFinder::Find().GetGameWrapper();
  // The same guard as in UseKey, so that an empty store is not charged.
  if (saved.GetChestRoomKeysAmount() > 0) saved.SetChestRoomKeysAmount(-1);
}

void KeysPanel::Show(int count) {
  if (counter) counter->SetText(fmt::format("{}/{}", count, KeysForChestRoom));
}

void CustomKeysPanel::Show(int count) {
  // With a count of 2, icons 0 and 1 are on and the rest are off.
  for (int key = 0; key < std::ssize(activeKeys); ++key) activeKeys[key]->SetActive(key < count);
}

}  // namespace dorvane
