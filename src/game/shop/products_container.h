// The catalogue of all that the player can own, and the prices of its groups. Each time it is enabled it
// raises the selection events of the active products, which puts the saved look and blade back on the hero.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/shop/product.h"

namespace dorvane {

class ProductsContainer : public Component {
 public:
  static constexpr char HatsId[] = "hat";
  static constexpr char HeadsId[] = "head";
  static constexpr char BodiesId[] = "body";
  static constexpr char SkinId[] = "skin";
  static constexpr char BladesId[] = "blade-default";
  static constexpr int DefaultBladeId = 500;

  /// How a group's next product is priced: by the ladder on `controller` when there is one, else by the
  /// steps.
  struct GroupCost {
    int start = 0;
    int step = 0;
    int max = 0;
    Handle<Object> controller;
  };

  const std::vector<std::string>& GroupId() const { return _groupId; }
  const std::vector<ProductPtr>& Products() const { return _products; }

  /// Whether any blade but the default one is owned.
  bool AnyBladeAvailable() const;
  /// The first product of the kind that is not owned.
  bool TryGetUnavailableHat(ProductPtr& product) const { return TryGetUnavailableProduct(_hats, product); }
  bool TryGetUnavailableHead(ProductPtr& product) const { return TryGetUnavailableProduct(_heads, product); }
  bool TryGetUnavailableBody(ProductPtr& product) const { return TryGetUnavailableProduct(_bodies, product); }
  bool TryGetUnavailableSkin(ProductPtr& product) const { return TryGetUnavailableProduct(_skins, product); }
  bool TryGetUnavailableBlade(ProductPtr& product) const {
    return TryGetUnavailableProduct(_blades, product);
  }
  bool TryGetUnavailableProduct(const std::vector<ProductPtr>& products, ProductPtr& product) const;
  /// Stops the program for an id that no product has.
  bool IsProductBought(int id, ProductPtr& product) const;
  bool IsProductAvailable(const std::string& groupId, int id) const;
  bool IsProductActive(const std::string& typeId, int id) const;

  /// Does not raise the product's selection event.
  void SetActiveProduct(const std::string& typeId, int id);
  /// Makes every product but this one inactive for the type.
  void SetDisactiveProduct(const std::string& typeId, int id);
  /// Makes this one inactive, and no other of the type active in its place.
  void SetInactiveProduct(const std::string& typeId, int id);
  /// Raises the group's price step, whatever the value.
  void SetBoughtProduct(const std::string& groupId, int id, bool value);
  /// 0 for a group that is not listed.
  int GetCost(const std::string& groupId) const;
  std::string GetGroupTitle(const std::string& groupId) const;

  // Setting up.

  /// Derives the lists below from `_products`, with nothing priced, owned or active. Touches no saved state.
  void ListGroups();
  /// As ListGroups, and takes every product from the player too.
  void UpdateGroups();
  void ClearValues();
  void UpdateProductsValues();
  bool AreProductsWithSameId() const;
  /// Gives a new player what the two lists of flags say.
  void SetValuesFromEditor();

  std::vector<ProductPtr> _products;
  /// For each product.
  std::vector<bool> _pruductIsActive, _pruductIsBought;
  /// For each group.
  std::vector<GroupCost> _groupCosts;
  std::vector<Handle<Label>> _groupTitles;

 private:
  void OnEnable() override;
  void OnStart() override;
  std::vector<ProductPtr> OfType(std::string_view typeId) const;
  std::optional<size_t> IndexOfGroup(const std::string& groupId) const;
  void SetActiveFlag(size_t index, const std::string& typeId, bool isActive);

  std::vector<std::string> _groupId, _typeId;
  std::vector<ProductPtr> _hats, _heads, _bodies, _skins, _blades;
};

}  // namespace dorvane
