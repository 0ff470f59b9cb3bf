// A sprite, or plain colour when there is none. A sprite with a border is sliced: its corners keep their
// shape.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Fill {
    Whole,
    Radial,      ///< Clockwise from the top.
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
  };

  void Paint(const Brush& brush, const Rect& area) const override;

  Sprite sprite;
  Color color = White;
  bool keepsAspect = false;
  Fill fill = Fill::Whole;
  /// The share that is shown, unless the fill is Whole.
  float fillAmount = 1;

 private:
  void PaintSliced(const Brush& brush, const Rect& area) const;
  void PaintRadial(const Brush& brush, const Rect& area) const;
};

}  // namespace engine
