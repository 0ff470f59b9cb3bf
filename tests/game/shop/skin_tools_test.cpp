#include "engine/render/mesh_builder.h"
#include "game/shop/look/example_true_codding.h"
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
  EXPECT_EQ(tool.ResultChildMesh("Tail"), nullptr);
}

TEST_F(SkinToolsTest, OnlyWhatIsWornHasASkinType) {
  EXPECT_EQ(SkinTypeExtensions::ToSkinType("skin"), "VIP");
  EXPECT_ANY_THROW(SkinTypeExtensions::ToSkinType("blade-default"));
}

}  // namespace
}  // namespace dorvane
