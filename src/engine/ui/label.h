// A text in its object's rectangle. It is set only when it is drawn or asked about, so changing it is cheap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class SharedTextSize;

class Label : public Graphic {
 public:
  /// With its colour and link tags.
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  /// As it is drawn: at the size that it shares, if it shares one.
  const TextLayout& Layout() const;
  /// As it would be set alone in its box.
  const TextLayout& OwnLayout() const;
  /// The id of the link under a pixel of the screen.
  std::optional<std::string> LinkAt(Vec2 pixel) const;

  void Paint(const Brush& brush, const Rect& area) const override;

  TextStyle style;
  Handle<SharedTextSize> sharesSizeWith;

 private:
  struct Typeset {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  const TextLayout& Set(std::optional<Typeset>& typeset, const TextStyle& with) const;

  std::string _text;
  mutable std::optional<Typeset> _own;
  mutable std::optional<Typeset> _shared;
};

/// Labels that stand together, such as the words of a row of buttons: all of them are set at one size, the
/// smallest at which each of the shown ones fits its own box, so that none looks louder than its neighbours.
class SharedTextSize : public Component {
 public:
  void Add(Label& label);
  float Size() const;

 private:
  std::vector<Handle<Label>> _labels;
};

}  // namespace engine
