// A text in its object's rectangle. It is set only when it is drawn or asked about, so changing it is cheap.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  /// With its colour and link tags.
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  const TextLayout& Layout() const;
  /// The id of the link under a pixel of the screen.
  std::optional<std::string> LinkAt(Vec2 pixel) const;

  void Paint(const Brush& brush, const Rect& area) const override;

  TextStyle style;

 private:
  struct Typeset {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  std::string _text;
  mutable std::optional<Typeset> _typeset;
};

}  // namespace engine
