/*
 * Scrolls by moving the content itself: the offset is read back from its local position and not
 * stored. Dragging places the content directly, and the late frame measures its speed, which
 * carries it on after the finger lifts.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Shares of the speed, each frame.
constexpr float Coasting = 0.94f;
// With 0.4, steps of 10 units bring the speed from 0 to 4, then 6.4. A finger held still lets it
// fade, so lifting it later flings nothing.
constexpr float Following = 0.4f;
constexpr float StoppingSpeed = 0.1f;

Vec2 TopLeft(const Rect& area) { return {area.x, area.Max().y}; }

}  // namespace

float ScrollView::Position() const { return InverseLerp(0, Reach(), Offset()); }

void ScrollView::SetPosition(float position) {
  _speed = 0;
  SetOffset(position * Reach());
}

float ScrollView::Offset() const {
  const Vec2 contentCorner = Vec2(content->Owner().LocalPosition()) + TopLeft(content->Area());
  return Along(contentCorner - TopLeft(Owner().Require<UiRect>().Area()));
}

float ScrollView::Reach() const {
  const Vec2 hidden = content->Size() - Owner().Require<UiRect>().Size();
  // Content smaller than the window gives 0, which pins it to its start.
  return std::max(direction == Direction::Horizontal ? hidden.x : hidden.y, 0.f);
}

void ScrollView::SetOffset(float offset) {
  const float change = std::clamp(offset, 0.f, Reach()) - Offset();
  if (change == 0) return;
  const Vec3 way = direction == Direction::Horizontal ? -axis::Right : axis::Up;
  content->Owner().SetLocalPosition(content->Owner().LocalPosition() + way * change);
}

void ScrollView::OnEnable() {
  // Only live handlers hear events, so a drag cut short by disabling may never get its OnEndDrag.
  _isDragged = false;
  _speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  _isDragged = true;
  // Offset 100 with the finger at -40 gives a grip of 140; at 10 the offset becomes 150. It is
  // taken in the window's space, which stays put while the content moves.
  _grip = Offset() - Along(Owner().Require<UiRect>().FromScreen(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_isDragged && content) SetOffset(_grip + Along(Owner().Require<UiRect>().FromScreen(event.position)));
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  if (_isDragged) {
    _speed = Lerp(_speed, Offset() - _lastOffset, Following);
  } else {
    _speed = coasts && std::abs(_speed) > StoppingSpeed ? _speed * Coasting : 0;
    // Still and out of sight, it waits to be brought within its ends until it shows. A bar may be in sight
    // elsewhere, so a view with one keeps it up.
    if (_speed == 0 && !barHandle && IsOutOfSight()) return;
    // Runs even at speed 0, because the clamp brings back content whose reach has shrunk.
    SetOffset(Offset() + _speed);
  }
  _lastOffset = Offset();
  ShowBar();
}

void ScrollView::ShowBar() {
  if (!barHandle) return;
  const float length = std::abs(Along(Owner().Require<UiRect>().Size()));
  // Length 600, reach 400 and offset 100 give 0.1 to 0.7. A vertical bar turns this over, as y
  // points up.
  const float from = Offset() / (length + Reach());
  const float to = (Offset() + length) / (length + Reach());
  if (direction == Direction::Horizontal) {
    barHandle->SetAnchors({from, 0}, {to, 1});
  } else {
    barHandle->SetAnchors({0, 1 - to}, {1, 1 - from});
  }
}

}  // namespace engine
