/*
 * Picks a locked product of the current shelf at random, charges for it if it is a paid unlock,
 * and saves it as bought. CheckUnlockedProducts sets the button's state from the locked cells, the
 * balance and the cost held by SwitchShelfType, so that cost must be fresh when it runs. Unlock
 * leaves the button off, and the refresh through ResultUnlockedProducts sets it again.
 */
#include "game/shop/skins/unlock_random_product.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/shelf_effects.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/switch_shelf_type.h"

namespace dorvane {

std::vector<Handle<ProductModelMonoBehaviour>> UnlockRandomProduct::LockedProducts() const {
  auto cells = currentContent->GetAllInChildren<ProductModelMonoBehaviour>();
  std::erase_if(cells, [](const auto& cell) { return cell->GetAvailableProduct(); });
  return cells;
}

void UnlockRandomProduct::CheckUnlockedProducts() {
  const bool isOffered =
      currentContent->SiblingIndex() != SkinShop::ExclusiveShelf && !LockedProducts().empty();
  // With a cost of 500, a balance of 400 leaves the button at full size but grey, while 500 is
  // enough. Where nothing is offered, the cost is not looked up.
  ChangeButtonSkin(isOffered && shop::Balance() >= FindComponent<SwitchShelfType>()->CurrentCost());
  Owner().SetLocalScale(isOffered ? 1 : 0);
  unlockButtonForReward->SetLocalScale(Owner().LocalScale());
  if (LockedProducts().empty()) Owner().Parent()->Require<UnlockButtonsMonoBehaviour>().ResetAllButtons();
}

void UnlockRandomProduct::ChangeButtonSkin(bool state) {
  _buttonActive = state;
  tintedImage->color = state ? activeColorButton : inactiveColorButton;
}

void UnlockRandomProduct::UnlockRandom() {
  if (!_buttonActive) return;
  PlayClick();
  Unlock(true);
}

void UnlockRandomProduct::Unlock(bool isPaid) {
  const auto locked = LockedProducts();
  if (locked.empty()) return;
  // Off until the next CheckUnlockedProducts, so a second press during the animation buys nothing.
  ChangeButtonSkin(false);
  ShopSoundsMonoBehaviour::Find().BuyItemSound();

  ProductModelMonoBehaviour& cell = *Use<Random>().Pick(locked);
  // Read before SetBoughtProduct, as the group's cost is that of its next product and may change
  // with the purchase.
  const int price = shop::Catalogue().GetCost(cell.ProductGroupId());
  cell.Owner().Require<Animator>().SetTrigger(ProductModelMonoBehaviour::UnlockedTrigger);
  cell.Owner().Add<ShakeEffect>();
  if (isPaid) shop::ChangeBalance(-FindComponent<SwitchShelfType>()->CurrentCost());
  shop::Catalogue().SetBoughtProduct(cell.ProductGroupId(), cell.ProductId(), true);
  FindComponent<ScrollData>()->CenterToItem(cell.normalizePosition);
  Analytics().UnlockRandomClicked(fmt::format("{} - {}", cell.ProductGroupId(), cell.ProductId()), price,
                                  isPaid ? "crystal" : "reward");
}

void UnlockRandomProduct::ResultUnlockedProducts() { FindComponent<SwitchShelfType>()->UpdateAllProducts(); }

void UnlockRandomProduct::ShowParticlesEffects(Object& target) { target.Require<ParticleSystem>().Play(); }

int GetMoreDiamondsMonoBehaviour::LadderAmount(int claims) const {
  return diamondsToGetController->Require<IDiamondsToGet2>().DiamondsToGet(claims);
}

std::string SkinTypeExtensions::ToSkinType(const std::string& skinTypeId) {
  // invalid_argument is itself a logic_error, so a handler for logic_error catches both this and
  // the unknown type below.
  if (skinTypeId.empty()) throw std::invalid_argument("Skin type id is either null or empty.");
  if (skinTypeId == ProductsContainer::BodiesId) return "BODY";
  if (skinTypeId == ProductsContainer::HatsId) return "HAT";
  if (skinTypeId == ProductsContainer::HeadsId) return "HEAD";
  if (skinTypeId == ProductsContainer::SkinId) return "VIP";
  throw std::logic_error(fmt::format("Unknown skin type: \"{}\" is unknown", skinTypeId));
}

}  // namespace dorvane
