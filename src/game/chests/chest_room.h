// The room of nine chests. A key opens one, and so does an advert when the keys have run out. One opening
// brings the room's product, and the others diamonds. Leaving loads the level again.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/chests/chest_room_prize_logic.h"
#include "game/chests/keys_panel.h"
#include "game/rewards/product_prize.h"

namespace dorvane {

class SmallChest;

class ChestRoom : public BaseScreenController, public PrizeChoice {
 public:
  static constexpr float ScaleMultiplier = 1.1f;

  /// Spends a key, if there is one, on an opening. True when this one brings the product.
  bool UnlockPrize();
  /// Whether an advert can be offered.
  void UpdateInternetAccess(bool active);
  void GetMoreKeysCliced();
  void SetPostAction();
  void DetermineStatus();

  /// The layouts for while there are keys, for when there are none, and for the end.
  Handle<Object> _startPreset, _noKeysPreset, _allOpenedPreset;
  Handle<Button> _getKeysButton, _noThanksButton, _nextButton;
  /// Its parent is hidden when there is no product to be won.
  Handle<Object> _prizePoint;
  Handle<CustomKeysPanel> customKeysPanel;
  /// A chest's diamonds: up to, but not including, the second.
  glm::ivec2 _rangeOfCrystals{0};
  std::vector<Handle<SmallChest>> _chests;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  ProductPtr _prize;
  Handle<IPrizeLogic> _prizeLogic;
  bool _internetAccess = false;
  int _totalUnlock = 0;
};

/// Tells the room that an advert can be offered for as long as it is switched on.
class AdsAnnunciator : public Component {
 public:
  Handle<ChestRoom> _chestRoom;

 private:
  void OnEnable() override { _chestRoom->UpdateInternetAccess(true); }
  void OnDisable() override { _chestRoom->UpdateInternetAccess(false); }
};

}  // namespace dorvane
