/*
 * Unlocks a skin after a set number of rewarded adverts. A finished advert raises the saved count;
 * the one that reaches the maximum sets it back to 0 and grants the skin, through the cell if the
 * button is active and directly if not. The count lives in the preferences under a key with the
 * product's id, so each skin has its own.
 */
#include "game/shop/skins/exclusive_products.h"

#include "engine/storage/preferences.h"
#include "game/rewards/product_prize.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/store_data.h"

namespace dorvane {

void ExclusiveProductModel::CheckAvailableProduct() {
  const bool isOwned = Owner().Require<ProductModelMonoBehaviour>().GetAvailableProduct();
  for (const char* name : {RewardButtonName, LockedInfoName}) Owner().Child(name).SetActive(!isOwned);
}

// The button must be a direct child of its cell.
ProductModelMonoBehaviour& ExclusiveProductRewardButton::Cell() const {
  return Owner().Parent()->Require<ProductModelMonoBehaviour>();
}

std::string ExclusiveProductRewardButton::ProductId() const { return std::to_string(Cell().ProductId()); }

int ExclusiveProductRewardButton::RewardCount() const {
  return Use<Preferences>().GetIndex(GetCurrentProductIdPrefs(), maxRewardCount);
}

void ExclusiveProductRewardButton::IncreaseRewardCount() {
  Use<Preferences>().SetInt(GetCurrentProductIdPrefs(), RewardCount() + 1);
}

void ExclusiveProductRewardButton::ResetRewardCount() {
  Use<Preferences>().SetInt(GetCurrentProductIdPrefs(), 0);
}

void ExclusiveProductRewardButton::UpdateRewardTextCount() {
  rewardCountText->SetText(fmt::format("{}/{}", RewardCount(), maxRewardCount));
}

void ExclusiveProductRewardButton::ShowRewardVideo() {
  PlayClick();
  // Reports the advert about to be watched: with two counted so far it sends 3.
  Analytics().GetExclusiveItemClicked(RewardCount() + 1, ProductId());
  shop::Ads().ShowRewarded("skin", {*this, [this] { GetExclusiveProductCallback(); }});
}

void ExclusiveProductRewardButton::GetExclusiveProductCallback() {
  IncreaseRewardCount();
  // With a maximum of 3 and a saved 2, the count becomes 3 and wins. It is then reset before the
  // label is written, which shows 0/3.
  const bool isWon = Use<Preferences>().GetInt(GetCurrentProductIdPrefs()) == maxRewardCount;
  if (isWon) ResetRewardCount();
  UpdateRewardTextCount();
  if (!isWon) return;
  ProductModelMonoBehaviour& cell = Cell();
  // The cell's own path also redraws it and plays the click's effects, which need the shop on
  // screen.
  if (Owner().IsActive()) {
    cell.SetAvailableProduct();
  } else {
    // The shop was put away while the advert played: the skin is won and put on all the same, and the
    // shelf shows it when it opens again.
    const Product& product = cell.ProductScriptableObject();
    GrantProduct(product);
    // Follows the grant, so that listeners see the skin as owned.
    product.SelectedEvent.Raise();
    if (const auto sounds = Owner().Root().GetInChildren<ShopSoundsMonoBehaviour>(true))
      sounds->SwitchExclusiveItemSound();
  }
  // Reached for a won skin alone, whichever branch granted it.
  Analytics().NewItemApplied(SavedLevel(0), ProductId());
}

void ContentExclusiveViewMonoBehaviour::OnEnable() {
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    // Names go to the children in order. Fewer names than children throws, while surplus names are
    // ignored.
    Owner().Child(index).Require<ExclusiveProductModel>().ChangeProductName(exclusiveProductNames.at(index));
  }
}

}  // namespace dorvane
