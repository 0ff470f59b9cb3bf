/*
 * Checks three helpers for showing products: one copies meshes by child name from a template, one
 * hands a cell its product and moves its title, and one maps a type id to a skin type. The objects
 * are built by hand.
 */
#include "engine/render/mesh_builder.h"
#include "game/shop/look/example_true_codding.h"
#include "game/shop/skins/product_cell.h"
#include "game/shop/skins/unlock_random_product.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using SkinToolsTest = EngineTest;

TEST_F(SkinToolsTest, APartTakesTheMeshOfItsNamesakeInTheTemplate) {
  Object& pattern = Object::CreateDormant("Template");
  pattern.AddChild("Head").Add<MeshRenderer>(UnitCube());
  auto& tool = Object::CreateDormant("Skin").Add<ExampleTrueCodding>();
  tool.templateSkinObject = pattern;
  auto& part = tool.Owner().AddChild("Head").Add<MeshRenderer>();
  tool.InitialMeshComponent();
  EXPECT_EQ(part.mesh, UnitCube());
  // A name with no counterpart gives null and does not throw.
  EXPECT_EQ(tool.ResultChildMesh("Tail"), nullptr);
}

TEST_F(SkinToolsTest, ACellIsHandedItsProductAndItsTitleComesOutOfTheFifthChildInPlace) {
  Object& cell = Object::CreateDormant("Cell");
  cell.Add<Image>();
  auto& model = cell.Add<ProductModelMonoBehaviour>();
  for (const char* name : {"Model", "Glints", "Sparks", "Mark"}) cell.AddChild(name);
  // The frame's scale of 2 turns the title's offset of -30 into -60, so its world position is
  // (100, 50 - 60) = (100, -10). The move must keep that, though the new parent is neither shifted
  // nor scaled.
  Object& frame = cell.AddChild("Frame", {100, 50, 0}).SetLocalScale(2);
  for (const char* name : {"Glow", "Badge", "Title"}) frame.AddChild(name, {0, -30, 0});
  Object& title = frame.Child("Title");
  title.AddChild("Name");

  const auto product =
      std::make_shared<const Product>(Product{.Id = 401, .TypeId = "skin", .GroupId = "vip"});
  model.Copy(product);
  EXPECT_EQ(&model.ProductScriptableObject(), product.get());
  EXPECT_EQ(model.ProductId(), 401);
  EXPECT_EQ(model.ProductGroupId(), "vip");

  model.ChangeTitleParent();
  EXPECT_EQ(title.Parent().Peek(), &cell);
  // The cell had five children, so the title is appended at index 5.
  EXPECT_EQ(title.SiblingIndex(), 5);
  EXPECT_EQ(title.Position(), (Vec3{100, -10, 0}));
  EXPECT_EQ(title.Child(0).Name(), "Name");
  EXPECT_EQ(frame.ChildCount(), 2);
  EXPECT_EQ(frame.Child(1).Name(), "Badge");
}

TEST_F(SkinToolsTest, OnlyWhatIsWornHasASkinType) {
  EXPECT_EQ(SkinTypeExtensions::ToSkinType("skin"), "VIP");
  EXPECT_ANY_THROW(SkinTypeExtensions::ToSkinType("blade-default"));
}

}  // namespace
}  // namespace dorvane
