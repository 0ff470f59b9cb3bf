// A product as a prize: choosing one that the player lacks, showing it and handing it over.
#pragma once

#include <string>
#include <vector>

#include "game/shop/product.h"

namespace dorvane {

/// The settings of a screen that draws a prize from the catalogue.
class PrizeChoice {
 public:
  /// Null when the player owns everything that could be drawn.
  ProductPtr ChoosePrize() const;

  /// The ids of the products that are given first, in order.
  std::vector<int> _scaticFirstProducts;
  /// After those it draws from the first of these groups that has anything left, or else from all products.
  bool _useGroup = false;
  std::vector<std::string> _prizeGroupId;
};

/// Null when the player owns the whole group.
ProductPtr RandomUnownedProduct(const std::string& groupId);
/// Makes it owned, and the one in use from the next level on.
void GrantProduct(const Product& product);
/// As the analytics know it.
std::string PrizeName(const Product& product);
/// Builds its model below `parent`, `scale` times as large as the catalogue has it.
Object& PlacePrizeModel(const Product& product, Object& parent, float scale, Vec3 offset = Vec3{0});

}  // namespace dorvane
