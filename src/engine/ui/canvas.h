// The root of an interface tree. Its rectangle covers the screen and is never smaller than the reference
// size, so a layout made for 1080 x 1920 fits every phone; in a window wider than 3:4 it keeps that shape,
// centred. One unit of the tree's world space is one unit of the layout, and the canvas's origin is the
// screen's centre.
#pragma once

#include <optional>

#include "engine/render/stage.h"
#include "engine/ui/layout_keeper.h"
#include "engine/ui/ui_rect.h"

namespace engine {

inline constexpr Vec2 ReferenceCanvasSize{1080, 1920};

/// Beside a canvas, scales it by other rules.
class CanvasScaler : public Component {
 public:
  Vec2 referenceSize = ReferenceCanvasSize;
  /// When set, the scale follows the screen's width (0) or its height (1) instead of fitting both.
  std::optional<float> matchHeight;
};

/// Lays its object out no shorter than `height`: in a shorter parent it grows, in the parent's shape, and
/// shrinks to fit. So a layout that needs the reference height keeps it on a canvas scaled to less.
class KeepsLayoutHeight : public LayoutKeeper {
 public:
  float height = ReferenceCanvasSize.y;
  /// A strip along the parent's bottom, such as a banner's, that keeps its size in the parent's units: what
  /// lies above it at the full height stays above it.
  float bottomBand = 0;

 private:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override {
    if (!IsOutOfSight()) Fit();
  }
  void Fit();
};

class Canvas : public Component {
 public:
  /// Makes the object a canvas, ready to be filled. Higher orders are drawn later and touched first.
  static Canvas& AddTo(Object& object, int order = 0);

  float PixelsPerUnit() const;
  /// From the tree's world space to pixels from the screen's top left.
  Mat4 WorldToPixels() const;
  /// Follows the screen's size.
  void Fit();

  int order = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades an object and all below it, or keeps the finger from them.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false, its controls stop the finger but do not answer.
  bool interactable = true;
  /// When false, the finger goes through.
  bool catchesPointer = true;
};

/// What is below its object is shown, and can be touched, only inside the object's rectangle.
class ClipArea : public Component {};

}  // namespace engine
