// The runtime module that knows the canvases: it paints them, finds what is under the finger and lists what
// is shown. Children cover their parents, and later siblings earlier ones. Meshes and particles below a
// canvas are drawn in that same order. It needs no display, and a frame that is not drawn costs it one
// comparison.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {

/// An object that can be seen or touched.
struct ShownItem {
  Handle<Object> object;
  std::string path;
  Rect rect;  ///< In pixels from the top left, cut to the screen and to any clip area.
  /// For a label: its text without tags, and whether that stays inside its rectangle and on the screen.
  std::optional<std::string> text;
  bool fits = true;
  /// For a control: whether a tap on the centre of `rect` would reach it and be answered.
  std::optional<bool> tappable;
};

class Interface : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Interface();

  static Vec2 ScreenSize();

  void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, Handle<Canvas>(canvas)); }

  void Paint(DrawList& list) const;
  /// The topmost object that catches the finger at a pixel.
  Handle<Object> HitTest(Vec2 pixel) const;
  /// In the order of painting.
  std::vector<ShownItem> Shown() const;

 private:
  /// What an object takes over from those above it.
  struct Placement;

  void FitCanvases();
  /// Calls `visitor(object, placement)` for each object that can be seen, in the order of painting.
  template <class Visitor>
  void Visit(const Visitor& visitor) const;
  template <class Visitor>
  static void Visit(Object& object, Placement placement, const Visitor& visitor);

  std::vector<Handle<Canvas>> _canvases;
  Vec2 _fittedTo{0};
};

}  // namespace engine
