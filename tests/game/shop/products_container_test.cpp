/*
 * Builds the product catalogue inside a registered scene and checks what it selects, charges and
 * stores. Each Load builds the "level" scene again, so a second one sees the first one's choices
 * through the stored preferences. An override of catalogue.json has to come before the build that
 * is to use it.
 */
#include "game/shop/products_container.h"

#include "content/catalogue.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class CatalogueTest : public EngineTest {
 protected:
  ProductsContainer& Load() {
    // The listeners are attached straight after the build, so the selections raised once the scene
    // is running are recorded in order.
    Use<Scenes>().Register("level", [this](Scene& scene) {
      ProductsContainer& catalogue = content::BuildCatalogue(scene);
      for (const ProductPtr& product : catalogue.Products()) {
        const_cast<Product&>(*product).SelectedEvent.Subscribe(
            catalogue, [this, id = product->Id] { selected.push_back(id); });
      }
    });
    selected.clear();
    Use<Scenes>().Load("level");
    RunFrames(2);
    return *FindComponent<ProductsContainer>();
  }

  std::vector<int> selected;
};

TEST_F(CatalogueTest, ANewPlayerGetsTheDefaultsOnceAndKeepsHisChoice) {
  ProductsContainer& first = Load();
  EXPECT_THAT(selected, ElementsAre(100, 200, 300, 500));
  EXPECT_FALSE(first.AnyBladeAvailable());
  first.SetBoughtProduct("blade-rare", 505, true);
  first.SetActiveProduct("blade-default", 505);
  // A type that no product has must change nothing: the second load still selects 100, not 101.
  first.SetActiveProduct("no such type", 101);
  EXPECT_EQ(Use<Preferences>().GetInt("blade-rare505Bought"), 1);
  EXPECT_EQ(Use<Preferences>().GetInt("blade-default505Active"), 1);

  ProductsContainer& second = Load();
  EXPECT_THAT(selected, ElementsAre(100, 200, 300, 505));
  EXPECT_TRUE(second.AnyBladeAvailable());
}

TEST_F(CatalogueTest, EverySettingOfOwnershipRaisesThePriceUpToItsLimit) {
  Use<Resources>().Override("catalogue.json", R"([
      {"id": "steps", "type": "hat", "firstId": 1, "count": 2, "cost": {"start": 10, "step": 15, "max": 30}},
      {"id": "ladder", "type": "skin", "firstId": 3, "count": 1, "ladder": [7, 9]}])");
  ProductsContainer& catalogue = Load();
  std::vector<int> prices;
  // Prices are read before each round's changes. "steps" goes 10, 10 + 15 = 25, then 40 cut to its
  // limit of 30; "ladder" goes 7, 9 and stays on its last rung. The round that sets ownership to
  // false raises the price too.
  for (const bool isOwned : {true, false, true}) {
    prices.insert(prices.end(), {catalogue.GetCost("steps"), catalogue.GetCost("ladder")});
    catalogue.SetBoughtProduct("steps", 1, isOwned);
    // Id 99 is not in the group and must not count, or the second price would be 30 instead of 25.
    catalogue.SetBoughtProduct("steps", 99, true);
    catalogue.SetBoughtProduct("ladder", 3, isOwned);
  }
  EXPECT_THAT(prices, ElementsAre(10, 7, 25, 9, 30, 9));
  EXPECT_EQ(catalogue.GetCost("unlisted"), 0);
  EXPECT_EQ(catalogue.GetGroupTitle("steps"), "Unknown group");

  ProductPtr product;
  // Hat 1 ended the loop owned, which leaves 2; the only skin, 3, is owned as well.
  ASSERT_TRUE(catalogue.TryGetUnavailableHat(product));
  EXPECT_EQ(product->Id, 2);
  EXPECT_FALSE(catalogue.TryGetUnavailableSkin(product));
  EXPECT_ANY_THROW(catalogue.IsProductBought(99, product));
  EXPECT_THAT(TakeErrors(), ElementsAre("Product with id 99 isn't exist."));
  EXPECT_TRUE(Use<Device>().HasCrashed());
}

TEST_F(CatalogueTest, AClashOfIdsNamesItsGroup) {
  // The first group takes ids 1 and 2, so the second clashes at its firstId.
  Use<Resources>().Override("catalogue.json", R"([{"id": "a", "type": "hat", "firstId": 1, "count": 2},
                                                  {"id": "b", "type": "hat", "firstId": 2, "count": 1}])");
  Use<Scenes>().Register("level", [](Scene& scene) {
    EXPECT_THAT([&] { content::BuildCatalogue(scene); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("catalogue.json, group 2")));
  });
  Use<Scenes>().Load("level", LoadMode::Additive);
}

}  // namespace
}  // namespace dorvane
