#include "content/catalogue.h"

#include "engine/storage/resources.h"
#include "game/shop/cost_ladders.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

constexpr char FileName[] = "catalogue.json";

std::shared_ptr<Product> MakeProduct(const Json& group, int index) {
  auto product = std::make_shared<Product>();
  product->Id = group.At("firstId").AsInt() + index;
  product->TypeId = group.At("type").AsString();
  product->GroupId = group.At("id").AsString();
  return product;
}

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
  const Json groups = Use<Resources>().Table(FileName);
  try {
    for (const Json& group : groups.AsArray()) {
      const Json* givesFirst = group.Find("startsWithFirst");
      for (int index = 0; index < group.At("count").AsInt(); ++index) {
        catalogue._products.push_back(MakeProduct(group, index));
        isGiven.push_back(index == 0 && givesFirst && givesFirst->AsBool());
      }
      catalogue.ListGroups();
      if (catalogue.GroupId().size() != costs.size() + 1) throw JsonError("it is empty, or its id is taken");
      if (catalogue.AreProductsWithSameId()) throw JsonError("one of its product ids is taken");
      costs.push_back(CostOf(group, object));
    }
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}, group {}: {}", FileName, costs.size() + 1, error.what()));
  }
  catalogue._groupCosts = std::move(costs);
  catalogue._pruductIsBought = catalogue._pruductIsActive = isGiven;
  return catalogue;
}

}  // namespace dorvane::content
