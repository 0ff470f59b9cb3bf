/*
 * Makes the basic texts, icons and panels, then stacks them into larger shapes. Each starts as a
 * Group, and Panel adds an Image with a rounded sprite. Slab, Ribbon, Card and Bar are made of
 * panels whose inner parts are stretched by margins, so an empty size there is filled in by the
 * Filling or Inset that follows. Parts are made from back to front, and callers reach them later
 * by name through Part.
 */
#include "content/kit/elements.h"

#include "engine/ui/slider.h"
#include "game/localization/localized_text.h"
#include "game/screens/canvas_scaler_for_ipad.h"

namespace dorvane::ui {
namespace {

/// Icons are drawn 128 units wide and shown at up to about this many times that.
constexpr float IconDensity = 3;
constexpr Color Gloss = White.WithAlpha(0.24f);

}  // namespace

Node Text(Node parent, std::string name, const Caption& caption, const TextStyle& style, Vec2 box) {
  const Node text = Group(parent, std::move(name), box);
  auto& label = text->Add<Label>();
  label.style = style;
  // Raises the lowest scale to what keeps the text readable, and never lowers it: with a readable
  // size of 30, a style of size 60 may shrink to 0.5 at most. A style already at or below the
  // readable size keeps its own limit.
  if (style.size > theme::ReadableText)
    label.style.minScale = std::max(style.minScale, theme::ReadableText / style.size);
  label.SetText(caption.text);
  // A caption made from plain words has a null key and gets no LocalizedText.
  if (caption.key) text->Add<LocalizedText>().key = caption.key;
  return text;
}

void ShareTextSize(std::initializer_list<Node> texts) {
  // The shared size lives on the first node, so the list must not be empty.
  auto& share = texts.begin()->operator->()->Add<engine::SharedTextSize>();
  for (const Node& node : texts) {
    // A node that is no label itself must have a part "Text", or Part throws.
    const Node text = node->Get<Label>() ? node : node.Part("Text");
    share.Add(text.As<Label>());
  }
}

Sprite IconSprite(const std::string& icon) { return LoadSprite("icons/" + icon + ".svg", IconDensity); }

Node Icon(Node parent, std::string name, const std::string& icon, float size, Color tint) {
  const Node node = Group(parent, std::move(name), Vec2{size});
  auto& image = node->Add<Image>();
  image.sprite = IconSprite(icon);
  image.color = tint;
  image.keepsAspect = true;
  return node;
}

Sprite RoundedSprite(float radius) {
  // One disc, sliced through its middle, serves every radius; so all panels share a texture and a draw call.
  Sprite disc = LoadSprite("icons/disc.svg", 2);
  // For a radius of 36 the disc is 72 wide and cut 36 from each edge, so the corners are quarter
  // discs and nothing is left between them but the line that stretches.
  disc.size = Vec2{2 * radius};
  return disc.Sliced(radius);
}

Node Panel(Node parent, std::string name, Color color, Vec2 size, float radius) {
  const Node panel = Group(parent, std::move(name), size);
  auto& image = panel->Add<Image>();
  image.sprite = RoundedSprite(radius);
  image.color = color;
  return panel;
}

Node OutlinedPanel(Node parent, std::string name, Color color, Vec2 size, float radius) {
  const Node panel = Panel(parent, std::move(name), theme::Ink, size, radius);
  // The inner radius is smaller by the stroke, so both curves share a centre and the outline is as
  // thick at the corners as along the sides.
  Panel(panel, "Inside", color, {}, radius - theme::Stroke).Filling(Vec2{theme::Stroke});
  return panel;
}

Node Slab(Node parent, std::string name, Color color, Vec2 size, float radius) {
  const Node slab = Group(parent, std::move(name), size);
  // Lip and face are equally tall but shifted by theme::Lip: with a lip of 10 in a slab of 100,
  // the lip spans 10 to 100 from the top and the face 0 to 90, which leaves a dark strip of 10
  // below.
  Panel(slab, "Lip", theme::Shaded(color), {}, radius).Inset(0, theme::Lip, 0, 0);
  const Node face = Panel(slab, "Face", color, {}, radius).Inset(0, 0, 0, theme::Lip);
  // The anchors set at the end confine the gloss to the top 44 percent of the face, at whatever
  // size that has.
  Panel(face, "Gloss", Gloss, {}, radius * 0.75f)
      .Inset(14, 10, 14, 0)
      .Frame()
      .SetAnchors({0, 0.56f}, anchor::TopRight);
  return slab;
}

Node Ribbon(Node parent, std::string name, const Caption& title, Color color, Vec2 size) {
  const Node ribbon = Slab(parent, std::move(name), color, size, 32);
  // The tails tell it from a button.
  for (const float side : {-1.f, 1.f}) {
    // Side -1 gives the anchor 0, the left edge, and side 1 gives the right edge. Sibling index 0
    // puts each tail behind the lip and the face.
    Icon(ribbon, "Tail", "ribbon_tail", size.y * 0.8f, theme::Shaded(color))
        .At({0.5f + side / 2, 0.5f}, {0, -size.y * 0.2f})
        .Tilted(side < 0 ? 180 : 0)
        ->SetSiblingIndex(0);
  }
  TextStyle style = theme::Outlined(theme::TitleText);
  // Text may still raise this limit to keep the title readable.
  style.minScale = 0.4f;
  Text(ribbon.Part("Face"), "Title", title, style, {}).Filling({30, 14});
  return ribbon;
}

Node Card(Node parent, const Caption& title, float height, Color color) {
  const Node card = Panel(parent, "Card", theme::Muted, {theme::CardWidth, height}, theme::CardRadius);
  card.As<Image>().catchesPointer = true;
  // Stops short of the bottom, so the muted panel behind shows as the sheet's thick edge.
  Panel(card, "Paper", theme::Paper, {}, theme::CardRadius).Inset(0, 0, 0, theme::Lip * 1.5f);
  // The ribbon's centre is 10 below the card's top edge, so it stands out 65 above the card, and a
  // layout has to leave room for that.
  Ribbon(card, "Ribbon", title, color, {theme::CardWidth - 240, 150}).At(anchor::Top, {0, -10});
  return card;
}

Canvas& LayoutCanvas(Object& object, int order) {
  Canvas& canvas = Canvas::AddTo(object, order);
  object.Add<CanvasScaler>();
  object.Add<CanvasScalerForIPad>();
  return canvas;
}

Node KeepsFullHeight(Node screen) {
  screen->Add<KeepsLayoutHeight>().bottomBand = theme::BannerHeight;
  return screen;
}

Node Dim(Node parent, Color color) {
  const Node dim = Group(parent, "Dim").Filling();
  auto& image = dim->Add<Image>();
  image.color = color;
  image.catchesPointer = image.coversScreen = true;
  return dim;
}

Node Bar(Node parent, std::string name, Color color, Vec2 size) {
  const Node bar = OutlinedPanel(parent, std::move(name), White, size);
  // One stroke of this margin is the outline; the other 0.8 is a white gap round the fill.
  const Node track = Group(bar, "Track").Filling(Vec2{theme::Stroke * 1.8f});
  bar->Add<Slider>().fill = Panel(track, "Fill", color, {}).Filling().Frame();
  return bar;
}

}  // namespace dorvane::ui
