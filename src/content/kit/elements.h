// Texts, icons and shapes. None of them stops the finger unless it says so.
#pragma once

#include "content/kit/node.h"
#include "content/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localization.h"

namespace dorvane::ui {

/// Makes the object a canvas for a layout of the reference size, drawn in that order. A tablet shows it at
/// the tablets' size.
Canvas& LayoutCanvas(Object& object, int order = 0);
/// For a screen that needs the whole reference height: on a tablet's shorter canvas it shrinks, and what it
/// has above the banner stays there.
Node KeepsFullHeight(Node screen);

/// What a text says: a key of the text tables, such as `&ILocalizedUI::Pause`, or the words themselves.
struct Caption {
  Caption(TextKey textKey) : key(textKey), text(Localized(textKey)) {}
  Caption(std::string words) : text(std::move(words)) {}
  Caption(const char* words) : text(words) {}

  TextKey key = nullptr;
  std::string text;
};

/// Wraps and shrinks to stay inside `box`, but not below `theme::ReadableText`: a text that would needs a
/// wider or taller box.
Node Text(Node parent, std::string name, const Caption& caption, const TextStyle& style, Vec2 box);
/// Sets texts that stand together at one size, the smallest at which all of them fit. Each node is a text, or
/// anything with a part "Text", such as a button.
void ShareTextSize(std::initializer_list<Node> texts);

/// The picture assets/icons/`icon`.svg. A white one takes the tint.
Sprite IconSprite(const std::string& icon);
Node Icon(Node parent, std::string name, const std::string& icon, float size, Color tint = White);

/// A white rounded rectangle of any size. A radius too large for it gives a pill.
Sprite RoundedSprite(float radius);
inline constexpr float Pill = 1000;
Node Panel(Node parent, std::string name, Color color, Vec2 size, float radius = Pill);
/// The same within an ink outline. The coloured part is its child "Inside".
Node OutlinedPanel(Node parent, std::string name, Color color, Vec2 size, float radius = Pill);
/// A glossy block with a darker lip, as buttons and ribbons are. Things go on its child "Face".
Node Slab(Node parent, std::string name, Color color, Vec2 size, float radius = theme::ButtonRadius);
/// A slab with a title on it, in its part "Title".
Node Ribbon(Node parent, std::string name, const Caption& title, Color color, Vec2 size = {880, 176});

/// A sheet that stops the finger, with a ribbon across its top edge.
Node Card(Node parent, const Caption& title, float height, Color color = theme::Special);
/// Darkens the whole screen, and keeps the finger from all that is behind.
Node Dim(Node parent, Color color = theme::Dimming);

/// A bar, with a Slider on it, that fills from the left.
Node Bar(Node parent, std::string name, Color color, Vec2 size);

}  // namespace dorvane::ui
