/*
 * An item takes its look from what the catalogue says is owned and active, and passes a click on
 * to its shelf, which selects the matching item across the shop and deselects the others of that
 * type. A shelf made active takes over the shared title, price and get-random button. A press
 * there starts a routine that hops a highlight over the shelf's locked items, buys the last one
 * lit and charges for it. Closing and scrolling stay off until a second after that.
 */
#include "game/shop/shelves/shelf.h"

#include "engine/animation/animator.h"
#include "game/shop/shelves/shop_scrolling.h"
#include "game/shop/shop_tools.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

// Hands a valid pointer straight back, so that a lookup can be checked and stored in one
// expression. A null one throws.
template <class Pointer>
Pointer Needed(Pointer pointer, const char* complaint) {
  if (!pointer) throw std::invalid_argument(complaint);
  return pointer;
}

}  // namespace

void ProductInit::OnEnable() { ClickOf(Owner()).Subscribe(*this, &ProductInit::OnClicked); }

void ProductInit::OnDisable() { ClickOf(Owner()).UnsubscribeAll(); }

void ProductInit::OnStart() {
  Needed(product, "Product not found");
  _shelf = Needed(Owner().Parent()->Get<ShelfClass>(), "Can't find ShelfClass in parent object");
  Needed(FindComponent<ProductsContainer>(), "Can't find Products\u0421ontainer");
  _lockedSprite = Needed(Owner().FindChild(LockedImageName), "Can't find locked sprite");
  _productObject = Needed(Owner().FindChild(ProductObjectName), "Can't find product 3D object");
  // Comes last, because it uses the product and both child objects found above.
  DetermineStatus();
}

void ProductInit::DetermineStatus() {
  const bool isOwned = shop::IsOwned(*product);
  _productObject->SetActive(isOwned);
  _lockedSprite->SetActive(!isOwned);
  if (shop::Catalogue().IsProductActive(product->TypeId, product->Id)) SelectProduct();
}

void ProductInit::SelectProduct() {
  outline->SetActive(true);
  shop::Catalogue().SetActiveProduct(product->TypeId, product->Id);
  _productObject->Require<Animator>().SetTrigger(SelectTrigger);
  product->SelectedEvent.Raise();
}

void ProductInit::OnClicked() {
  // The shelf is null until OnStart has run. A click on a locked item is ignored.
  if (_shelf && shop::IsOwned(*product)) _shelf->SelectProduct(product->TypeId, product->Id);
}

void ProductInit::Buy() {
  shop::Catalogue().SetBoughtProduct(product->GroupId, product->Id, true);
  DetermineStatus();
  // Goes through the shelf and not straight to its own SelectProduct, so that the item selected
  // before loses its outline.
  _shelf->SelectProduct(product->TypeId, product->Id);
}

void ProductInit::HighlightOn() { Owner().Require<Animator>().SetTrigger(HighlightTrigger); }

void ShelfClass::OnEnable() {
  // A draw that was cut short does not reach its own reset, and would leave the button off.
  _isChoosing = false;
  // SetShelfActive reads Products and _costText, which OnStart fills, so it must not run before
  // that.
  if (_firstShelf) After(Seconds(0.2), [this] { SetShelfActive(); });
}

void ShelfClass::OnStart() {
  for (const auto& label : _getRandomButton->Owner().GetAllInChildren<Label>(true)) {
    if (label->Owner().Name() == CostTextName) _costText = label;
  }
  Needed(_costText, "Cost text component not found");
  Needed(FindWithTag("GlobalDiamonds"), "game diamonds number not found or tag does not exist");
  // AllProducts reaches beyond this shelf, for selecting; Products holds this shelf's own items,
  // for the draw. GroupId reads the first of Products and throws if there is none.
  AllProducts = FindComponents<ProductInit>();
  Products = Owner().GetAllInChildren<ProductInit>();
}

void ShelfClass::SelectProduct(const std::string& typeId, int id) {
  for (const auto& item : AllProducts) {
    // Items of other types keep their outline, so one of each type can be selected at once.
    if (item->product->TypeId != typeId) continue;
    item->product->Id == id ? item->SelectProduct() : item->DeselectProduct();
  }
}

std::vector<Handle<ProductInit>> ShelfClass::DisabledProducts() const {
  auto locked = Products;
  std::erase_if(locked, [](const auto& item) { return shop::IsOwned(*item->product); });
  return locked;
}

void ShelfClass::SetShelfActive() {
  _groupTitleText->SetText(shop::Catalogue().GetGroupTitle(GroupId()));
  // The button is shared: if the former shelf's handler stayed, one press would start a draw on
  // both.
  _getRandomButton->clicked.UnsubscribeAll();
  _getRandomButton->clicked.Subscribe(*this, &ShelfClass::GetRandomItem);

  const bool hasLocked = !DisabledProducts().empty();
  const int price = shop::Catalogue().GetCost(GroupId()), balance = shop::Balance();
  _costText->SetText(hasLocked ? TextExtensions::AddSpaceDelimiter(price) : "-");
  // With a price of 500 and a balance of 400 the price is shown but the button is off. The last
  // condition keeps it off when the shelf is refreshed in the middle of a draw.
  _getRandomButton->interactable = hasLocked && price <= balance && balance > 0 && !_isChoosing;
}

void ShelfClass::GetRandomItem() {
  _getRandomButton->interactable = _closeButton->interactable = false;
  // Scrolling to another shelf would make that one active, and it could switch the button on again
  // during this draw.
  FindComponent<ShopScrolling>()->EnableScrolling(false);
  // The one before may be about to open the shop up again.
  _unlock.Stop();
  _unlock = StartRoutine(UnlockRandom());
}

Routine ShelfClass::UnlockRandom() {
  _isChoosing = true;
  // Each is listed twice, so that the highlight can jump even on a last locked item.
  const auto locked = DisabledProducts();
  const int length = 2 * static_cast<int>(locked.size());
  int last = 0;
  // Three locked items give a length of 6 and a start of 8.928, so nine hops of a tenth of a
  // second. The list must not be empty, as the remainders below divide by its size; SetShelfActive
  // keeps the button off in that case.
  for (float steps = static_cast<float>(length) * TimeIncreaseRatio; steps >= 0; --steps) {
    co_await Seconds(0.1);
    // With three locked items, a last of 4 and a draw of 5 give 9 % 6 = 3, which is item 0.
    last = (last + Use<Random>().Range(1, length)) % length;
    locked[last % locked.size()]->HighlightOn();
  }

  ProductInit& item = *locked[last % locked.size()];
  // Read before Buy, so that the player pays the price shown even if the purchase changes the
  // group's cost. There is no wait between purchase and payment, so stopping the routine cannot
  // separate them.
  const int price = shop::Catalogue().GetCost(GroupId());
  item.Buy();
  shop::ChangeBalance(-price);
  Analytics().UnlockRandomClicked(fmt::format("{}-{}", GroupId(), item.product->Id), price);
  _isChoosing = false;
  // Needs the flag cleared and the balance already reduced, since both decide whether the button
  // comes back on.
  SetShelfActive();
  co_await Seconds(1);
  SetActiveCloseButton();
}

void ShelfClass::SetActiveCloseButton() {
  FindComponent<ShopScrolling>()->EnableScrolling(true);
  _closeButton->interactable = true;
}

}  // namespace dorvane
