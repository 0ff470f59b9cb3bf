// How a text is set and inked. Sizes are in the units of whatever holds the text.
#pragma once

#include "engine/core/color.h"

namespace engine {

enum class Typeface {
  Display,  ///< Extra bold, for titles and buttons.
  Plain,    ///< The built-in reading face, for paragraphs.
};

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;
  Color color{1, 1, 1, 1};
  Typeface typeface = Typeface::Display;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  bool wrap = true;
  /// A text too big for its box shrinks, down to this share of `size`.
  float minScale = 0.5f;
  /// The outline's thickness and the depth of its drop, as shares of the size.
  float outline = 0;
  float drop = 0;
  Color outlineColor{0, 0, 0, 1};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
