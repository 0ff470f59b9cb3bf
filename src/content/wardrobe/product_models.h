// The products as the shops and prizes show them. Each model is centred on its origin and about one unit
// across, so the scale that it is given is its size in the interface.
#pragma once

#include "game/shop/product.h"

namespace dorvane::content {

/// Gives the product its name, model and placement: those of entry `index` in the list of its type. Throws
/// when the list is too short. A type that cannot be worn is left without.
void SetProductModel(Product& product, int index);

}  // namespace dorvane::content
