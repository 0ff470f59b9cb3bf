/*
 * Ties an interface tree's units to the screen's pixels. An enabled canvas registers with the
 * Interface, which calls Fit again when the screen's size changes; drawing and touch both rest on
 * WorldToPixels.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float WidestShape = 3.f / 4;

}  // namespace

Canvas& Canvas::AddTo(Object& object, int order) {
  object.Add<InterfaceRoot>();
  object.GetOrAdd<UiRect>();
  Canvas& canvas = object.Add<Canvas>();
  canvas.order = order;
  canvas.Fit();
  return canvas;
}

float Canvas::PixelsPerUnit() const {
  const Handle<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
  const Vec2 scale = Interface::ScreenSize() / (scaler ? scaler->referenceSize : ReferenceCanvasSize);
  if (scaler && scaler->matchHeight) return Lerp(scale.x, scale.y, *scaler->matchHeight);
  return std::min(scale.x, scale.y);
}

Mat4 Canvas::WorldToPixels() const {
  const float scale = PixelsPerUnit();
  // The right-hand matrix works first and puts the canvas's origin at zero. The negative y turns y
  // up into the screen's y down.
  return Compose({Interface::ScreenSize() / 2.f, 0}, NoRotation, {scale, -scale, scale}) *
         Compose(-Owner().Position(), NoRotation, Vec3{1});
}

void Canvas::Fit() {
  Vec2 size = Interface::ScreenSize() / PixelsPerUnit();
  // A 1920 x 1080 window has a scale of 0.5625 and would be 3413 x 1920 units; the width is cut to
  // 1440.
  size.x = std::min(size.x, size.y * WidestShape);
  Owner().Require<UiRect>().SetSize(size);
}

void Canvas::OnEnable() {
  Use<Interface>().Add(*this);
  Fit();
}

void KeepsLayoutHeight::Fit() {
  UiRect& rect = Owner().Require<UiRect>();
  // Without what the last call added, or the size would feed on itself.
  const Vec2 room = rect.Size() - rect.ExtraSize();
  const float above = room.y / 2 - bottomBand;
  // With no band, a room 1600 high gives 800 / 960: the object is laid out 1920 high and scaled
  // back to 1600.
  const float scale = above > 0 ? std::min(above / (height / 2 - bottomBand), 1.f) : 1.f;
  const Vec2 extra = room / scale - room;
  if (Owner().LocalScale() == Vec3{scale} && Distance(rect.ExtraSize(), extra) < 0.01f) return;
  rect.SetExtraSize(extra);
  Owner().SetLocalScale(scale);
}

void Canvas::OnDisable() { Use<Interface>().Remove(*this); }

}  // namespace engine
