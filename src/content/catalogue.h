#pragma once

#include "engine/scene/scenes.h"
#include "game/shop/products_container.h"

namespace dorvane::content {

/// Builds "ProductContainerNew" from assets/catalogue.json. A faulty entry throws, naming itself.
ProductsContainer& BuildCatalogue(Scene& scene);
/// Binds the products' selection events to the hero, who must be in the scene.
void DressHeroFrom(ProductsContainer& catalogue);

}  // namespace dorvane::content
