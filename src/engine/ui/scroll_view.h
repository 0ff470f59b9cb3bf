// A window onto a larger child, which the finger drags and flings. Put a ClipArea on the same object, and a
// graphic that catches the pointer.
#pragma once

#include "engine/ui/layout_keeper.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class ScrollView : public LayoutKeeper, public DragHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  /// From 0, with the content's left or top edge in view, to 1 at its far edge.
  float Position() const;
  void SetPosition(float position);

  Direction direction = Direction::Vertical;
  /// Whether the content glides on when the finger lets go.
  bool coasts = true;
  /// A direct child.
  Handle<UiRect> content;
  /// Optional: stretches over the part of its parent that stands for what is in view.
  Handle<UiRect> barHandle;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _isDragged = false; }

  /// The part of a vector that lies along the way the content moves as the position grows.
  float Along(Vec2 vector) const { return direction == Direction::Horizontal ? -vector.x : vector.y; }
  /// How far the content has been scrolled and how far it can be, in canvas units.
  float Offset() const;
  float Reach() const;
  void SetOffset(float offset);
  void ShowBar();

  bool _isDragged = false;
  float _grip = 0;
  float _lastOffset = 0;
  float _speed = 0;  ///< Units a frame.
};

}  // namespace engine
