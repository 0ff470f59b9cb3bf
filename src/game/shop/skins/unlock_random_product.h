// The skin shop's footer: a random product of the shelf for diamonds, and more diamonds for an advert.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/shop/diamonds_for_advert.h"

namespace dorvane {

class ProductModelMonoBehaviour;

/// An unlock is saved at once. The cell's animation then refreshes the shelf and puts the product on.
class UnlockRandomProduct : public Component {
 public:
  void UnlockRandom();
  /// The same without payment, for an advert. Does nothing when no product is locked.
  void UnlockFreeRandom() { Unlock(false); }
  /// Shows, greys or hides this button, and shows or hides the advert unlock with it.
  void CheckUnlockedProducts();
  void ResultUnlockedProducts();
  static void ShowParticlesEffects(Object& target);

  /// The shelf on show.
  Handle<Object> currentContent;
  Handle<Object> unlockButtonForReward;
  Handle<Image> tintedImage;
  Color activeColorButton, inactiveColorButton;

 private:
  std::vector<Handle<ProductModelMonoBehaviour>> LockedProducts() const;
  void Unlock(bool isPaid);
  void ChangeButtonSkin(bool state);

  bool _buttonActive = false;
};

/// The footer panel that holds both unlock buttons. The buttons keep their places: neither operation moves
/// them.
class UnlockButtonsMonoBehaviour : public Component {
 public:
  static constexpr float OptimalButtonsHidePositions = -305.0f;

  void ActivateRewardButton(bool) {}
  void ResetAllButtons() {}

  Handle<Object> unlockButtonForDiamonds, unlockButtonForReward;
};

class GetMoreDiamondsMonoBehaviour : public DiamondsForAdvert {
  std::string Placement() const override { return ""; }
  int LadderAmount(int claims) const override;
  // An advert can pay after its shop has closed; the shop refreshes itself when it opens again.
  void OnPaid() override {
    if (const auto shown = FindComponent<UnlockRandomProduct>()) shown->CheckUnlockedProducts();
  }
};

namespace SkinTypeExtensions {
/// The analytics' word for a type of product. Throws for one that is not worn.
std::string ToSkinType(const std::string& skinTypeId);
}  // namespace SkinTypeExtensions

}  // namespace dorvane
