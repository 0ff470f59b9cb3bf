/*
 * Switches the shop to one shelf, on a tab press or on opening, through ChangeProducts. That turns
 * the chosen shelf on, points the scroll view and the unlock button at it, refreshes its cells and
 * price, then saves the index and sets the style. A tab's place in the bar is also its shelf's
 * place in the scroll view, so the two must keep the same order.
 */
#include "game/shop/skins/switch_shelf_type.h"

#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "game/shop/shop_tools.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/shelf_effects.h"
#include "game/shop/skins/store_data.h"
#include "game/shop/skins/unlock_random_product.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {

using namespace SkinShop;

void SwitchShelfType::OnEnable() {
  // Once the rest of the shop is enabled too.
  After(EndOfFrame(), [this] {
    BlockTouches(false);
    ChangeProducts(SavedShelf());
  });
}

void SwitchShelfType::OnStart() {
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    ClickOf(Owner().Child(index)).Subscribe(*this, [this, index] { CategoryButtonClicked(index); });
  }
}

void SwitchShelfType::CategoryButtonClicked(int index) {
  ChangeProducts(index);
  ShopSoundsMonoBehaviour::Find().SwitchCategoriesSound();
}

void SwitchShelfType::ChangeProducts(int index) {
  _scrollPanelObject = RequireObject(ScrollPanelName);
  // The chosen shelf goes off and on again even when it was already on show, which enables it anew
  // and replays its cells' opening animation.
  for (Object* shelf : _scrollPanelObject->Children()) shelf->SetActive(false);
  Object& shelf = _scrollPanelObject->Child(index).SetActive(true);
  _scrollPanelObject->Require<ScrollView>().content = shelf.Require<UiRect>();
  // Set before UpdateAllProducts, whose call to CheckUnlockedProducts looks for locked cells in
  // currentContent.
  if (const auto unlock = FindComponent<UnlockRandomProduct>()) unlock->currentContent = shelf;

  _targetShelfIndex = index;
  DisableUnlockButton(index);
  UpdateAllProducts();
  SetActiveButton(index);
  // Saved before ShowStyle, because the scroll bar reads the saved shelf and not this index.
  Use<Preferences>().SetInt(LastShopShelfIndex, index);
  DisableOtherProducts(index);
  ShowStyle(index);
}

void SwitchShelfType::ShowStyle(int index) {
  using Style = ChangeBackgroundStyle;
  Owner().Require<Style>().ChangeBackgroundSprite(index == ExclusiveShelf ? Style::Gold : Style::Blue);
  scrollBar->ChangeColor();
}

void SwitchShelfType::DisableUnlockButton(int index) {
  for (const char* name : {UnlockRandomButtonName, GetMoreButtonName}) {
    // A scale of zero hides the button but leaves its object active.
    if (const auto button = FindObject(name)) button->SetLocalScale(index == ExclusiveShelf ? 0 : 1);
  }
  EnableExclusiveHint(index);
}

void SwitchShelfType::EnableExclusiveHint(int index) {
  exclusiveTextHint->SetActive(index == ExclusiveShelf);
}

void SwitchShelfType::UpdateAllProducts() {
  const Object& shelf = _scrollPanelObject->Child(_targetShelfIndex);
  for (Object* cell : shelf.Children()) cell->Require<ProductModelMonoBehaviour>().OnStartCalled();
  // The first cell stands for the whole shelf, since a shelf holds one group, so there must be at
  // least one cell. The cost has to be known before CheckUnlockedProducts compares the balance
  // with it.
  GetCurrentCost(shelf.Child(0).Require<ProductModelMonoBehaviour>().ProductScriptableObject().GroupId);
  if (const auto unlock = FindComponent<UnlockRandomProduct>()) unlock->CheckUnlockedProducts();
  ProductModelMonoBehaviour::UpdateCharacterView();
}

void SwitchShelfType::GetCurrentCost(const std::string& productGroupId) {
  _currentCost = shop::Catalogue().GetCost(productGroupId);
  if (const auto price = FindObject(PriceName))
    price->Require<Label>().SetText(TextExtensions::AddSpaceDelimiter(_currentCost));
}

void SwitchShelfType::SetActiveButton(int index) {
  for (int place = 0; place < Owner().ChildCount(); ++place) {
    Object& tab = Owner().Child(place);
    const bool isChosen = place == index, isLast = place + 1 == Owner().ChildCount();
    const Color tint = isChosen ? activeButtonColor : inactiveButtonColor;
    // The last tab's own image never takes the inactive colour: with four tabs, choosing place 0
    // tints places 0 to 2 and leaves place 3 alone.
    if (isChosen || !isLast) tab.Require<Image>().color = tint;
    if (tab.ChildCount() == 0) continue;
    tab.Child(0).SetActive(isChosen);
    tab.Child(1).Require<Image>().color = tint;
  }
}

/// An ordinary shelf takes the exclusive skin off.
void SwitchShelfType::DisableOtherProducts(int index) {
  if (index == ExclusiveShelf) return;
  ProductsContainer& catalogue = shop::Catalogue();
  for (const ProductPtr& product : catalogue.Products()) {
    if (product->GroupId == ExclusiveGroup) catalogue.SetDisactiveProduct(product->TypeId, product->Id);
  }
}

}  // namespace dorvane
