// Products in the interface.
#pragma once

#include "content/kit/node.h"
#include "game/shop/product_showcase.h"

namespace dorvane::ui {

/// Whatever is put on its part "Plate" looks from side to side, and now and then twirls.
Node Turntable(Node parent, std::string name);

/// Whatever is put on its part "Plate" faces the player each time it is switched on, waits for its pop-up to
/// settle, and then looks only a little from side to side: its back is never seen.
Node Sway(Node parent, std::string name);

/// Shows any product `size` units large on a turntable: `node.As<ProductShowcase>().Show(product)`.
Node Showcase(Node parent, std::string name, float size);

}  // namespace dorvane::ui
