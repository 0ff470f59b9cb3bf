// The rectangle of an interface object, in its canvas's units, y up.
//
// Two anchors mark a part of the parent's rectangle, as shares of it. The rectangle is as big as that part
// plus its own extra size, and its pivot is the object's origin. So the object's local position is the
// rectangle's place: moving, turning or scaling the object does the same to the rectangle and all below it.
// Nothing is cached and nothing runs per frame; when a rectangle changes size, those below it follow their
// anchors.
#pragma once

#include <cstddef>

#include "engine/scene/object.h"

namespace engine {

/// Shares of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

class UiRect final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  /// These keep the anchored position and the extra size.
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  UiRect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  UiRect& SetPivot(Vec2 pivot);
  /// Covers the parent, less a margin on each side.
  UiRect& Stretch(Vec2 margin = Vec2{0});

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - AnchorPoint(); }
  UiRect& SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return AnchoredSize() + _extraSize; }
  UiRect& SetSize(Vec2 size) { return SetExtraSize(size - AnchoredSize()); }
  Vec2 ExtraSize() const { return _extraSize; }
  UiRect& SetExtraSize(Vec2 extra);

  /// In the object's own space.
  Rect Area() const { return AreaWithin(ParentArea()); }
  /// The same, for one who knows the area of the parent's rectangle (or an empty one if it has none).
  Rect AreaWithin(const Rect& parentArea) const;
  /// The upright rectangle round its corners, in the world.
  Rect WorldArea() const;
  /// The point of the object's own space under a pixel of the screen.
  Vec2 FromScreen(Vec2 pixel) const;
  /// The area of the parent's rectangle, or an empty one if it has none.
  Rect ParentArea() const;

 private:
  Vec2 AnchorPoint() const;
  Vec2 AnchoredSize() const { return ParentArea().Size() * (_anchorMax - _anchorMin); }
  /// Makes a change while this rectangle and those below it keep their anchored positions.
  template <class Change>
  UiRect& Reshape(const Change& change) {
    const std::size_t first = NotePlaces();
    change();
    RestorePlaces(first);
    return *this;
  }
  /// Notes where this rectangle and those below it are on a list that all share, so that a shape changed in
  /// play goes without the heap, and returns where its notes begin. A change may reshape again: the list is a
  /// stack, and each call takes off only its own notes.
  std::size_t NotePlaces() const;
  /// Puts back those noted from `first` on, and takes them off the list.
  void RestorePlaces(std::size_t first) const;

  Vec2 _anchorMin = anchor::Center;
  Vec2 _anchorMax = anchor::Center;
  Vec2 _pivot = anchor::Center;
  Vec2 _extraSize{0};
};

/// The upright rectangle round the corners of `area` once they have gone through `matrix`.
Rect BoundsOf(const Rect& area, const Mat4& matrix);

}  // namespace engine
