// Something that fills its object's rectangle: an image or a label.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Paints in one object's own space, tinted and faded by what is above the object.
struct Brush {
  DrawList& list;
  Mat4 toPixels;
  Color tint;
  /// The canvas's scale, without the object's: what moves keeps the sharpness that it has at rest.
  float pixelsPerUnit;

  DrawList::Vertex Vertex(Vec2 point, Vec2 uv, Color color) const {
    return {toPixels * Vec4{point, 0, 1}, uv, color * tint};
  }
  /// The top edge of `uv` goes to the highest y of `area`.
  void Fill(const Texture* texture, const Rect& area, const Rect& uv, Color color) const;
};

class Graphic : public Component {
 public:
  virtual void Paint(const Brush& brush, const Rect& area) const = 0;

  /// Whether it stops the finger. The touch goes to the nearest object, from its own up, that handles it.
  bool catchesPointer = false;
  /// Takes the whole screen for its rectangle, the sides of a wide window included.
  bool coversScreen = false;
};

}  // namespace engine
