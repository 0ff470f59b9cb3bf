#pragma once

#include "engine/scene/scenes.h"
#include "game/shop/products_container.h"

namespace dorvane::content {

/// Builds "ProductContainerNew" from assets/catalogue.json. A faulty entry throws, naming itself.
ProductsContainer& BuildCatalogue(Scene& scene);

}  // namespace dorvane::content
