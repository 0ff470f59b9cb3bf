// The shops' screens, and the two booths that end a level.
#pragma once

#include "content/screens/screens_canvas.h"

namespace dorvane {
class ProductsContainer;
}

namespace dorvane::content {

void AddSkinShop(const Screens& screens);
void AddBladeStorage(const Screens& screens);
/// "NativeShopScreen", with the two screens below.
void AddBoothScreen(const Screens& screens);
ui::Node BladeOffers(ui::Node parent);
ui::Node BladeOfferWindow(ui::Node parent);
ui::Node CaseRoom(ui::Node parent);

/// A shop of paged shelves over the whole catalogue, which no screen of the game opens. It goes on any canvas
/// of the level scene, and its cross switches it off.
ui::Node AddShelfShop(ui::Node parent, ProductsContainer& catalogue);

}  // namespace dorvane::content
