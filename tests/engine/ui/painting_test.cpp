/*
 * Draws a blue image, a red cube inside a clip area and a green quarter ring offscreen, then reads
 * single pixels to prove paint order and clipping.
 */
#include "engine/device/device.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PaintingTest = EngineTest;

TEST_F(PaintingTest, AModelLiesBetweenItsNeighboursAndInsideItsClipArea) {
  constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
  Use<Device>().SetScreen({108, 192});
  Object& root = Object::Spawn("Canvas");
  Canvas::AddTo(root);
  const auto box = [](Object& parent, Vec2 size) -> Object& {
    return parent.AddChild("Box").Add<UiRect>().SetSize(size).Owner();
  };
  box(root, {1080, 1920}).Add<Image>().color = Blue;
  Object& view = box(root, {600, 600});
  view.Add<ClipArea>();
  view.AddChild("Model").SetLocalScale(900).Add<MeshRenderer>(UnitCube(),
                                                              MakeMaterial({.tint = Red, .lit = false}));
  auto& ring = box(root, {400, 400}).Add<Image>();
  ring.color = Green;
  ring.fill = Image::Fill::Radial;
  ring.fillAmount = 0.25f;

  const OffscreenContext context;
  Renderer renderer;
  renderer.Draw(Use<Stage>().Compose({108, 192}));
  const Picture picture = renderer.ReadPicture();
  // At ten canvas units to a pixel, around the centre (54, 96), the clip area covers x 24 to 84
  // and y 66 to 126, the ring x 34 to 74 and y 76 to 116.
  EXPECT_EQ(picture.At(64, 86), Green) << "the filled quarter is the top right one";
  EXPECT_EQ(picture.At(44, 86), Red);
  EXPECT_EQ(picture.At(64, 106), Red);
  // The cube, 90 pixels wide, would reach up to y 51 without the clip area, so blue here shows
  // that it is cut.
  EXPECT_EQ(picture.At(54, 58), Blue);
}

}  // namespace
}  // namespace engine
