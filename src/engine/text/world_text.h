// A text in the world, centred on its object in the x-y plane and read from -z: rewards on finish blocks,
// signs. Sizes are in the object's units. It takes no light and no fog.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

class WorldText : public Drawable {
 public:
  /// White letters `size` high with an ink outline, on one line.
  explicit WorldText(std::string text = "", float size = 1);

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  void SetColor(Color color) { style.color = color; }

  void Submit(RenderQueue& queue) const override;

  TextStyle style;
  /// When set, the text wraps (if its style does) and shrinks to stay inside.
  std::optional<Vec2> box;
  bool facesCamera = false;
  int order = DefaultDrawOrder;

 private:
  /// The layout, and what it was made from.
  struct Setting {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  std::string _text;
  mutable std::optional<Setting> _setting;
};

}  // namespace engine
