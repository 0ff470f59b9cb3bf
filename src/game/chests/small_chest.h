// One chest of the chest room, on its button. What it holds is the player's the moment it is opened, and is
// shown a second later.
#pragma once

#include "game/screens/base_screen_controller.h"
#include "game/shop/product.h"

namespace dorvane {

class DiamondFlightManager;

class SmallChest : public BaseScreenController {
 public:
  static constexpr const char* MoveTriggers[] = {"Move1", "Move2", "Move3"};
  static constexpr char OpenTrigger[] = "Open";
  /// Its children. Each panel has a spawn point, and the diamonds' has a label on or below that.
  static constexpr char ChestDiamondsObjectName[] = "Panel_Diamonds";
  static constexpr char ChestProductObject[] = "Panel_Product";
  static constexpr char ChestSpawnPointName[] = "Spawn_Point";
  static constexpr char ChestAdsPlayImage[] = "AdsPlayImage";

  void SetDiamonds(int diamondCount);
  /// What it holds instead, should it turn out to be the lucky one.
  void SetProduct(const ProductPtr& product);
  void SetActiveButton(bool availableByKey, bool availableByAds);
  void ChestClicked();
  void Open();

  bool WillOpenByAds() const { return _willOpenByAds; }
  void SetWillOpenByAds(bool value) { _willOpenByAds = value; }

  /// The order in which the chests appear.
  int _chestNumber = 0;
  Handle<DiamondFlightManager> _diamondFlightManager;
  /// The model, with its animator.
  Handle<Object> chestObject;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine AppearAndFidget();
  Object& SpawnPoint(const char* panel) const { return Owner().Child(panel).Child(ChestSpawnPointName); }

  int _diamonds = 0;
  ProductPtr _prizeProduct;
  bool _chestOpened = false;
  bool _willOpenByAds = false;
};

}  // namespace dorvane
