#pragma once

#include "game/prelude.h"

namespace dorvane {

/// The start screen's way into the blade storage. It hides until the player owns a second blade, or has
/// nearly reached `targetLevel`.
class ShopStorageButtonSettings : public Component {
 public:
  void CheckButtonVisibility();

  int targetLevel = 0;

 private:
  void OnEnable() override { CheckButtonVisibility(); }
};

}  // namespace dorvane
