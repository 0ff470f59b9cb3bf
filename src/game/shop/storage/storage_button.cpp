/*
 * Shows its object when either condition holds; with targetLevel 5, a saved level of 4 is enough.
 */
#include "game/shop/storage/storage_button.h"

#include "game/shop/shop_tools.h"

namespace dorvane {

void ShopStorageButtonSettings::CheckButtonVisibility() {
  Owner().SetActive(shop::Catalogue().AnyBladeAvailable() || SavedLevel(0) >= targetLevel - 1);
}

}  // namespace dorvane
