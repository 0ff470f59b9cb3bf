/*
 * Checks how labels choose their text size, first alone and then inside a SharedTextSize group,
 * where both take the smallest size that either needs. The steps compare Layout(), the size in
 * use, with OwnLayout(), the size a label would take by itself.
 */
#include "engine/ui/label.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, LabelsThatShareASizeTakeTheSmallestAtWhichAllFit) {
  Object& row = Object::Spawn("Row");
  const auto label = [&](const char* text, float size) -> Label& {
    Object& field = row.AddChild(text);
    field.Add<UiRect>().SetSize({300, 80});
    auto& added = field.Add<Label>();
    added.style.size = size;
    added.SetText(text);
    return added;
  };
  Label& shop = label("SHOP", 60);
  Label& longer = label("KEINE WERBUNG", 60);
  ASSERT_LT(longer.Layout().size, 60);
  EXPECT_EQ(shop.Layout().size, 60) << "alone, each fills its own box";

  auto& share = row.Add<SharedTextSize>();
  share.Add(shop);
  share.Add(longer);
  EXPECT_EQ(shop.Layout().size, longer.OwnLayout().size);
  EXPECT_EQ(longer.Layout().size, longer.OwnLayout().size);
  EXPECT_TRUE(shop.Layout().fits);

  // A hidden neighbour asks for nothing, and one that changes its words is heard at once.
  longer.Owner().SetActive(false);
  // With the longer label inactive its smaller size no longer counts, so the short one returns to
  // its full 60.
  EXPECT_EQ(shop.Layout().size, 60);
  longer.Owner().SetActive(true);
  longer.SetText("WERBEFREI-PAKETE");
  EXPECT_LT(longer.OwnLayout().size, 60);
  EXPECT_EQ(shop.Layout().size, longer.OwnLayout().size);
}

}  // namespace
}  // namespace engine
