/*
 * Answers what the player owns and wears and what the next product of a group costs, with
 * ShopWrapper holding the saved state. Ownership is saved by group and id, activity by type and
 * id, and the price step by group. The flag lists run parallel to _products, and the costs and
 * titles parallel to _groupId, so a change to the catalogue calls for ListGroups. Enabling seeds a
 * new player's state first and then raises the selection events of the active products.
 */
#include "game/shop/products_container.h"

#include "game/shop/cost_ladders.h"
#include "game/shop/shop_wrapper.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

bool IsOwned(const ProductPtr& product) {
  return ShopWrapper::GetPurchaseStatus(product->GroupId, product->Id);
}

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::count(ids, id) > 0;
}

}  // namespace

void ProductsContainer::OnEnable() {
  // Seeding has to come before the loop, or a new player's starting products would not yet count
  // as active and their events would not be raised.
  if (ShopWrapper::FirstTimeShopOpened()) SetValuesFromEditor();
  for (const ProductPtr& product : _products) {
    if (IsProductActive(product->TypeId, product->Id)) product->SelectedEvent.Raise();
  }
}

// Sorts the catalogue by kind once. Until this has run, the TryGetUnavailable methods for each
// kind search empty lists and report that nothing is left.
void ProductsContainer::OnStart() {
  _hats = OfType(HatsId);
  _heads = OfType(HeadsId);
  _bodies = OfType(BodiesId);
  _skins = OfType(SkinId);
  _blades = OfType(BladesId);
}

std::vector<ProductPtr> ProductsContainer::OfType(std::string_view typeId) const {
  // Copies the pointers, not the products, and keeps the catalogue's order.
  std::vector<ProductPtr> products = _products;
  std::erase_if(products, [&](const ProductPtr& product) { return product->TypeId != typeId; });
  return products;
}

// The result also indexes _groupCosts and _groupTitles, which follow the order of _groupId.
std::optional<size_t> ProductsContainer::IndexOfGroup(const std::string& groupId) const {
  const auto group = std::ranges::find(_groupId, groupId);
  if (group == _groupId.end()) return std::nullopt;
  return group - _groupId.begin();
}

// Filters the catalogue afresh rather than using _blades, so it also works before OnStart.
bool ProductsContainer::AnyBladeAvailable() const {
  return std::ranges::any_of(OfType(BladesId), [](const ProductPtr& blade) {
    return blade->Id != DefaultBladeId && IsOwned(blade);
  });
}

bool ProductsContainer::TryGetUnavailableProduct(const std::vector<ProductPtr>& products,
                                                 ProductPtr& product) const {
  // The catalogue's order decides which product is offered next. When all are owned, product is
  // set to null and the result is false.
  const auto unowned = std::ranges::find_if_not(products, IsOwned);
  product = unowned == products.end() ? nullptr : *unowned;
  return product != nullptr;
}

bool ProductsContainer::IsProductBought(int id, ProductPtr& product) const {
  // Searches by id alone, so ids must be unique across all groups and types; AreProductsWithSameId
  // tests for that. The product is handed back whether or not it is owned.
  const auto found = std::ranges::find(_products, id, &Product::Id);
  if (found == _products.end()) UtilsDorvane::LogAndCrash(fmt::format("Product with id {} isn't exist.", id));
  product = *found;
  return IsOwned(product);
}

bool ProductsContainer::IsProductAvailable(const std::string& groupId, int id) const {
  return ShopWrapper::GetPurchaseStatus(groupId, id);
}

bool ProductsContainer::IsProductActive(const std::string& typeId, int id) const {
  return ShopWrapper::GetActiveStatus(typeId, id);
}

void ProductsContainer::SetActiveProduct(const std::string& typeId, int id) {
  // A type that no listed product has changes nothing.
  if (!Lists(_typeId, typeId)) return;
  for (size_t index = 0; index < _products.size(); ++index)
    SetActiveFlag(index, typeId, _products[index]->Id == id);
}

void ProductsContainer::SetDisactiveProduct(const std::string& typeId, int id) {
  for (size_t index = 0; index < _products.size(); ++index) {
    if (_products[index]->Id != id) SetActiveFlag(index, typeId, false);
  }
}

void ProductsContainer::SetInactiveProduct(const std::string& typeId, int id) {
  for (size_t index = 0; index < _products.size(); ++index) {
    if (_products[index]->Id == id) SetActiveFlag(index, typeId, false);
  }
}

void ProductsContainer::SetActiveFlag(size_t index, const std::string& typeId, bool isActive) {
  ShopWrapper::SetActiveStatus(typeId, _products[index]->Id, isActive);
  _pruductIsActive[index] = isActive;
}

void ProductsContainer::SetBoughtProduct(const std::string& groupId, int id, bool value) {
  const auto product = std::ranges::find(_products, id, &Product::Id);
  // Both checks precede the writes, so an unknown group or id neither raises the price nor alters
  // ownership.
  if (!Lists(_groupId, groupId) || product == _products.end()) return;
  ShopWrapper::SetGroupCostStep(groupId, ShopWrapper::GetGroupCostCurrentStep(groupId) + 1);
  ShopWrapper::SetPurchaseStatus(groupId, id, value);
  _pruductIsBought[product - _products.begin()] = value;
}

int ProductsContainer::GetCost(const std::string& groupId) const {
  const auto group = IndexOfGroup(groupId);
  if (!group) return 0;
  const GroupCost& cost = _groupCosts[*group];
  if (cost.controller) {
    return cost.controller->Require<ICurrentProductCos>().GetCurrentCost(
        ShopWrapper::GetGroupCostCurrentStep(groupId));
  }
  // With start 100, step 50 and max 200, step 1 costs 150 and step 3 costs 200, since 250 is
  // capped. The sum is made in 64 bits so that a large step cannot overflow before the cap
  // applies. A max left at 0 makes a group with no negative amounts free.
  const int64_t price = cost.start + int64_t{cost.step} * ShopWrapper::GetCostStep(groupId);
  return static_cast<int>(std::min<int64_t>(price, cost.max));
}

std::string ProductsContainer::GetGroupTitle(const std::string& groupId) const {
  const auto group = IndexOfGroup(groupId);
  // The fallback serves both for an unlisted group and for a listed one without a label.
  return group && _groupTitles[*group] ? _groupTitles[*group]->Text() : "Unknown group";
}

void ProductsContainer::ListGroups() {
  ClearValues();
  // Groups and types are listed in order of first appearance: products of groups a, b, a give a,
  // b.
  for (const ProductPtr& product : _products) {
    if (!Lists(_groupId, product->GroupId)) _groupId.push_back(product->GroupId);
    if (!Lists(_typeId, product->TypeId)) _typeId.push_back(product->TypeId);
  }
  // The lists were just cleared, so resizing fills them with defaults: zero costs, no labels and
  // false flags. Costs and titles set earlier are lost and must be entered again.
  _groupCosts.resize(_groupId.size());
  _groupTitles.resize(_groupId.size());
  _pruductIsActive.resize(_products.size());
  _pruductIsBought.resize(_products.size());
}

void ProductsContainer::UpdateGroups() {
  // Has to come first, because UpdateProductsValues takes its count from the flag list that this
  // resizes.
  ListGroups();
  UpdateProductsValues();
}

void ProductsContainer::ClearValues() {
  _groupId.clear();
  _typeId.clear();
  _groupCosts.clear();
  _groupTitles.clear();
  _pruductIsActive.clear();
  _pruductIsBought.clear();
}

void ProductsContainer::UpdateProductsValues() {
  // The count comes from the flags but also indexes _products, so the list of flags must not be
  // the longer one.
  for (size_t index = 0; index < _pruductIsBought.size(); ++index) {
    const Product& product = *_products[index];
    ShopWrapper::SetPurchaseStatus(product.GroupId, product.Id, 0);
    _pruductIsBought[index] = false;
    SetActiveFlag(index, product.TypeId, false);
  }
}

// Compares each product with the first one that bears its id. With ids 500, 501, 500 the third
// finds the first, a different product, and the answer is true. One and the same product listed
// twice is not reported.
bool ProductsContainer::AreProductsWithSameId() const {
  return std::ranges::any_of(_products, [&](const ProductPtr& product) {
    return *std::ranges::find(_products, product->Id, &Product::Id) != product;
  });
}

void ProductsContainer::SetValuesFromEditor() {
  for (size_t index = 0; index < _pruductIsBought.size(); ++index) {
    const Product& product = *_products[index];
    ShopWrapper::SetPurchaseStatus(product.GroupId, product.Id, _pruductIsBought[index]);
    // Only active products are written, while ownership above is written for every product, owned
    // or not.
    if (_pruductIsActive[index]) ShopWrapper::SetActiveStatus(product.TypeId, product.Id, 1);
  }
  for (const std::string& group : _groupId) ShopWrapper::SetGroupCostStep(group, 0);
  // Marked last, after all the starting values have been written.
  ShopWrapper::SetFirstTimeShopOpened();
}

}  // namespace dorvane
