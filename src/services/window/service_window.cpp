/*
 * Builds the windows of the local services out of a few nested parts. Open spawns a window with
 * its own canvas, lets the caller's blueprint fill it and keeps it across scene loads until Close.
 * Most parts rest on AddRectangle and AddPanel: tags and buttons are rounded panels with a text
 * inside, and a sheet is a backdrop with a panel that slides up. Entrance drives both the fade of
 * a window and the rise of a sheet.
 */
#include "services/window/service_window.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace services::window {
namespace {

using namespace engine;

constexpr float EntranceSeconds = 0.2f;
// How far below its final place a sheet starts, in canvas units.
constexpr float SheetRise = 120;
constexpr float SheetRadius = 56;

/// Runs `show` with a share that eases from 0 to 1, whatever the time scale.
Routine Enter(std::function<void(float)> show) {
  // Real time, so a window still appears while the game's clock is stopped.
  for (float elapsed = 0; elapsed < EntranceSeconds; elapsed += Use<Clock>().RealDelta()) {
    const float left = 1 - elapsed / EntranceSeconds;
    // Quick at first and slow at the end: halfway through the time, `left` is 0.5 and the share is
    // already 0.75.
    show(1 - left * left);
    co_await NextFrame();
  }
  // The loop stops before the share reaches 1, so this call puts the window exactly in its final
  // state.
  show(1);
}

class Entrance : public Component {
 public:
  explicit Entrance(std::function<void(float)> show) : _show(std::move(show)) {}

 private:
  void OnCreate() override { StartRoutine(Enter(_show)); }

  std::function<void(float)> _show;
};

Object& AddRectangle(Object& parent, std::string name, Vec2 place, Vec2 size) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<UiRect>().SetSize(size).SetAnchoredPosition(place);
  return object;
}

// White, so the image's colour tints it. A radius of 56 gives a square of 114: two corners of 56
// and 2 units between them to stretch.
Sprite Rounded(float radius) {
  const auto svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                               R"(<rect width="{0}" height="{0}" rx="{1}" fill="#fff"/></svg>)",
                               2 * radius + 2, radius);
  return SpriteFromSvg(svg).Sliced(radius);
}

}  // namespace

Object& Open(std::string name, Order order, const Blueprint& build) {
  Object& window = Object::Spawn(std::move(name), {}, [&](Object& root) {
    Canvas::AddTo(root, static_cast<int>(order));
    // The fade starts at a quarter, not at nothing, so the window can be seen from its first
    // frame.
    root.Add<Entrance>(
        [group = Handle(root.Add<CanvasGroup>())](float share) { group->alpha = 0.25f + 0.75f * share; });
    build(root);
  });
  Use<Scenes>().KeepAcrossLoads(window);
  return window;
}

void Close(const Handle<Object>& window) {
  // Switched off first, so it is already inactive should the destruction take effect later.
  if (window) window->SetActive(false).Destroy();
}

void AddBackdrop(Object& window, Color color) {
  Image& backdrop = AddPanel(window, "Backdrop", {}, {}, color, 0);
  // Stretching replaces the empty size given above.
  backdrop.Owner().Require<UiRect>().Stretch();
  backdrop.coversScreen = true;
  backdrop.catchesPointer = true;
}

Object& AddSheet(Object& window, float height, const std::string& tag) {
  AddBackdrop(window, Ink.WithAlpha(0.6f));
  Object& sheet = AddRectangle(window, "Sheet", {0, height / 2}, {ReferenceCanvasSize.x, height});
  // From here on places count from the bottom edge, so a centre at height / 2 puts the sheet's
  // lower edge on the screen's. For a height of 860 it climbs from 310 to 430.
  Pin(sheet, anchor::Bottom);
  sheet.Add<Entrance>([rect = sheet.Get<UiRect>(), height](float share) {
    rect->SetAnchoredPosition({0, height / 2 - SheetRise * (1 - share)});
  });
  // The lower corners lie below the screen's edge.
  AddPanel(sheet, "Paper", {0, -SheetRadius / 2}, {ReferenceCanvasSize.x, height + SheetRadius}, White,
           SheetRadius);
  // Its centre lies 84 below the sheet's top edge, at 346 for a height of 860.
  AddTag(sheet, {0, height / 2 - 84}, {420, 64}, tag);
  return sheet;
}

Image& AddPanel(Object& parent, std::string name, Vec2 place, Vec2 size, Color color, float radius) {
  auto& image = AddRectangle(parent, std::move(name), place, size).Add<Image>();
  // Without a radius no sprite is set, which leaves a plain rectangle of the colour.
  if (radius > 0) image.sprite = Rounded(radius);
  image.color = color;
  return image;
}

Image& AddPicture(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& path) {
  Image& image = AddPanel(parent, std::move(name), place, size, White, 0);
  // Loaded once to learn its own width and again at the scale that fits: a picture 90 wide shown
  // at 180 gets a scale of 2. Only the width counts, so `size` should keep the picture's
  // proportions.
  image.sprite = LoadSprite(path, size.x / LoadSprite(path).size.x);
  return image;
}

Label& AddText(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& text,
               const TextStyle& style) {
  auto& label = AddRectangle(parent, std::move(name), place, size).Add<Label>();
  label.style = style;
  label.SetText(text);
  return label;
}

Object& AddTag(Object& parent, Vec2 place, Vec2 size, const std::string& text) {
  // A radius of half the height makes the ends half circles. The text box is narrower by as much,
  // so a tag of 420 x 64 leaves 16 free on each side.
  Object& tag = AddPanel(parent, "Tag", place, size, Marker, size.y / 2).Owner();
  AddText(tag, "Text", {}, {size.x - size.y / 2, size.y}, text,
          {.size = size.y / 2, .color = Ink, .wrap = false});
  return tag;
}

Object& AddButton(Object& parent, std::string name, Vec2 place, Vec2 size, const std::string& caption,
                  Color color, std::function<void()> action) {
  Image& pill = AddPanel(parent, std::move(name), place, size, color, size.y / 2);
  MakeTappable(pill, std::move(action));
  // The caption is white on Accent and dark on every other colour.
  AddText(pill.Owner(), "Text", {}, {size.x - size.y / 2, size.y}, caption,
          {.size = 46, .color = color == Accent ? White : Ink, .wrap = false});
  return pill.Owner();
}

void MakeTappable(Image& image, std::function<void()> action) {
  // Panels do not catch the pointer unless told to, and a button needs the presses.
  image.catchesPointer = true;
  image.Owner().Add<Button>().clicked.Subscribe(image, std::move(action));
}

void Pin(Object& object, Vec2 anchor) { object.Require<UiRect>().SetAnchor(anchor); }

}  // namespace services::window
