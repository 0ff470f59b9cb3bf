/*
 * Builds the shop's products from a table of groups, and ties the selection of a product to what
 * the hero wears and wields. Products are numbered within their type, across groups, and that
 * number picks both the model and the hero's part. Reordering groups of one type in the table
 * therefore changes which model goes with which product.
 */
#include "content/catalogue.h"

#include "content/wardrobe/product_models.h"
#include "engine/storage/resources.h"
#include "game/shop/booth/booth_decorations.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/look/blade_look.h"
#include "game/shop/look/hero_look.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

constexpr char FileName[] = "catalogue.json";

std::shared_ptr<Product> MakeProduct(const Json& group, int index) {
  auto product = std::make_shared<Product>();
  // Ids run on from the group's first: with firstId 200, the product at index 3 gets 203.
  product->Id = group.At("firstId").AsInt() + index;
  product->TypeId = group.At("type").AsString();
  product->GroupId = group.At("id").AsString();
  return product;
}

// A ladder lists each price and needs an object of its own to hold them; it wins over a "cost"
// entry. Otherwise the price is given by start, step and max, and a group with neither keeps the
// default cost.
ProductsContainer::GroupCost CostOf(const Json& group, Object& catalogue) {
  if (const Json* prices = group.Find("ladder")) {
    auto& ladder = catalogue.AddChild(group.At("id").AsString()).Add<ProductCostController>();
    for (const Json& price : prices->AsArray()) ladder.costs.push_back(price.AsInt());
    if (ladder.costs.empty()) throw JsonError("its ladder is empty");
    return {.controller = ladder.Owner()};
  }
  const Json* cost = group.Find("cost");
  if (!cost) return {};
  return {cost->At("start").AsInt(), cost->At("step").AsInt(), cost->At("max").AsInt()};
}

}  // namespace

ProductsContainer& BuildCatalogue(Scene& scene) {
  Object& object = scene.AddRoot(ToolsNames::ProductContainerName).SetTag("ProductsContainer");
  auto& catalogue = object.Add<ProductsContainer>();

  std::vector<ProductsContainer::GroupCost> costs;
  std::vector<bool> isGiven;
  std::map<std::string, int> countOfType;
  const Json groups = Use<Resources>().Table(FileName);
  try {
    for (const Json& group : groups.AsArray()) {
      const Json* givesFirst = group.Find("startsWithFirst");
      for (int index = 0; index < group.At("count").AsInt(); ++index) {
        const auto product = MakeProduct(group, index);
        // The count goes on from one group to the next: after a group of three hats, the first hat
        // of a later group has index 3.
        SetProductModel(*product, countOfType[product->TypeId]++);
        catalogue._products.push_back(product);
        isGiven.push_back(index == 0 && givesFirst && givesFirst->AsBool());
      }
      catalogue.ListGroups();
      // costs still holds only the groups before this one, so each pass must add exactly one group
      // id. On the third pass two costs are there and three ids are expected; a count of zero or a
      // repeated id leaves two.
      if (catalogue.GroupId().size() != costs.size() + 1) throw JsonError("it is empty, or its id is taken");
      if (catalogue.AreProductsWithSameId()) throw JsonError("one of its product ids is taken");
      costs.push_back(CostOf(group, object));
    }
  } catch (const JsonError& error) {
    // A cost is added only once its group has passed, so the size plus one is the faulty group's
    // number, counted from 1.
    throw JsonError(fmt::format("{}, group {}: {}", FileName, costs.size() + 1, error.what()));
  }
  catalogue._groupCosts = std::move(costs);
  // Both lists have one flag for each product, in the order of _products. A product that is given
  // starts out bought and worn.
  catalogue._pruductIsBought = catalogue._pruductIsActive = isGiven;
  return catalogue;
}

void DressHeroFrom(ProductsContainer& catalogue) {
  using Types = ProductsContainer;
  using Wearer = ScriptableObjectReceiver;
  Object& receivers = catalogue.Owner().AddChild("Receivers").SetActive(false);
  auto& wearer = receivers.Add<Wearer>();
  auto& wielder = receivers.Add<ProductScinSeter>();

  std::map<std::string, int> countOfType;
  for (const ProductPtr& product : catalogue.Products()) {
    const std::string& type = product->TypeId;
    const int index = countOfType[type]++;
    Event<>& selected = product->SelectedEvent;
    if (type == Types::HatsId) selected.Bind(wearer, &Wearer::UpdatePlayerHatComponent, index);
    if (type == Types::HeadsId) selected.Bind(wearer, &Wearer::UpdatePlayerHeadComponent, index);
    if (type == Types::BodiesId) selected.Bind(wearer, &Wearer::UpdatePlayerBodyComponent, index);
    if (type == Types::SkinId) selected.Bind(wearer, &Wearer::UpdatePlayerExclusiveComponent, index);
    if (type != Types::BladesId) continue;
    // The wielder counts skins from 1 and the booth from 0, so the first blade is sent as 1 here
    // and as 0 below.
    selected.Bind(wielder, &ProductScinSeter::SetScin, index + 1);
    selected.Bind(wielder, [index](ProductScinSeter&) {
      // Looked up at each selection and not when binding, so a booth may come later or be absent.
      if (const auto booth = FindComponent<NativeShopReceiver>()) booth->UpdateBladeSkin(index);
    });
  }
}

}  // namespace dorvane::content
