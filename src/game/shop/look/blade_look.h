// Handing the hero another blade. Blade numbers count from 1.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace dorvane {

/// Shows that blade's hilt, and tells the blade builder.
class ProductScin : public Component {
 public:
  void ResetScin(int num);

  std::vector<Handle<Object>> _scins;
};

/// The target of the blades' selection events. Whichever one is called, the one in the scene does the work.
class ProductScinSeter : public Component {
 public:
  void SetScin(int num) { FindComponent<ProductScinSeter>()->SetOnScene(num); }
  void SetOnScene(int num) { FindComponent<ProductScin>()->ResetScin(num); }
};

}  // namespace dorvane
