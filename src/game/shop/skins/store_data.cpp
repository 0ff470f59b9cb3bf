/*
 * Turns the catalogue into shelves of cells, one product to a cell, and works out for each cell
 * the scroll position that a later unlock glides to. Shelves are added to the scroll view in the
 * order of the catalogue's groups, and the tabs and the saved shelf number pick them by that
 * order. Sounds go through one helper that chooses the player.
 */
#include "game/shop/skins/store_data.h"

#include "engine/storage/preferences.h"
#include "engine/ui/grid.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/product_cell.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

/// About three columns are in view, so the outer two at each end need no scrolling.
void SetScrollPositions(const Object& shelf) {
  // Cells fill one column before the next begins. With 12 cells in 2 rows, lastColumn is 11 / 2 =
  // 5, so column 2 gets (2 - 1) / (4 - 1), a third of the way.
  const int rows = shelf.Require<Grid>().lineLength, lastColumn = (shelf.ChildCount() - 1) / rows;
  for (const Object* cell : shelf.Children()) {
    const int column = cell->SiblingIndex() / rows;
    cell->Require<ProductModelMonoBehaviour>().normalizePosition =
        InverseLerp(1, static_cast<float>(lastColumn - 1), static_cast<float>(column));
  }
}

}  // namespace

int SkinShop::SavedShelf() { return Use<Preferences>().GetIndex(LastShopShelfIndex, ExclusiveShelf + 1); }

void SkinShop::BlockTouches(bool isBlocked) {
  RequireObject(BlockingPanelName).Require<Image>().catchesPointer = isBlocked;
}

void StoreDataMonoBehaviour::CreateStoreItems() {
  const ProductsContainer& catalogue = shop::Catalogue();
  for (const std::string& group : catalogue.GroupId()) {
    if (!group.starts_with("store")) continue;
    const bool isExclusive = group == SkinShop::ExclusiveGroup;
    Object& shelf = (isExclusive ? exclusiveContentPanel : contentPanel)->CopyDormant(scrollView);
    for (size_t index = 0; index < catalogue.Products().size(); ++index) {
      const ProductPtr& product = catalogue.Products()[index];
      if (product->GroupId != group) continue;
      Object& cell = (isExclusive ? exclusiveProductPreview : productPreview)->Copy(shelf);
      // The number is the product's place in the whole catalogue, not on its shelf.
      if (!isExclusive) cell.SetName(fmt::format("Product-{}", index));
      cell.Require<ProductModelMonoBehaviour>().Copy(product);
    }
    SetScrollPositions(shelf);
    // Switched off before it is woken, so that a shelf does not show or start its opening
    // animation while the shop is being built.
    shelf.SetActive(false).Wake();
  }
}

void StoreDataMonoBehaviour::OnStart() {
  Use<Preferences>().SetInt(CompletedLevelsPrefs, 0);
  closeButton->clicked.Subscribe(*this, &StoreDataMonoBehaviour::CloseButtonClicked);
}

void StoreDataMonoBehaviour::CloseButtonClicked() { PlayClick(); }

ShopSoundsMonoBehaviour& ShopSoundsMonoBehaviour::Find() {
  return RequireObject(SkinShop::SoundsName).Require<ShopSoundsMonoBehaviour>();
}

void ShopSoundsMonoBehaviour::Play(const AudioClip& clip) {
  if (Owner().IsActive()) {
    Owner().Require<AudioPlayer>().PlayOneShot(clip);
  } else {
    ToolsFinder::Find().GetSoundController().PlayOneShot(clip, 1, 1);
  }
}

void ShopSoundsMonoBehaviour::SwitchExclusiveItemSound() {
  if (_baseWrapper->GetSoundSettings()) Play(switchExclusiveItemClip);
}

}  // namespace dorvane
