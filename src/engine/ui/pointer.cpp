/*
 * Queues what the finger and keyboard do, then replays it in order in the Input phase as events to
 * handlers. A press fixes its targets by one hit test; moves and the release go to those targets,
 * whatever lies under the finger by then. The object pressed last stays selected after the release
 * and receives the typing.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/interface.h"

namespace engine {
namespace {

/// A finger that has moved less than this share of the screen's height is still tapping.
constexpr float DragThreshold = 0.012f;

template <class Handler, class... Parameters, class... Arguments>
void Send(const Handle<Object>& object, void (Handler::*method)(Parameters...),
          const Arguments&... arguments) {
  // The handlers are gathered before the first call, and each handle is tested again because an
  // earlier handler may have destroyed a later one.
  for (const auto& handler : HandlersOn<Handler>(object)) {
    if (handler) Guarded([&] { ((*handler).*method)(arguments...); });
  }
}

}  // namespace

Pointer::Pointer() { Runtime::Current().On(Phase::Input).Subscribe(*this, &Pointer::Deliver); }

void Pointer::Press(Vec2 position) {
  _pending.emplace_back([this, position] { HandlePress(position); });
}

void Pointer::Move(Vec2 position) {
  _pending.emplace_back([this, position] { HandleMove(position); });
}

void Pointer::Release() {
  _pending.emplace_back([this] { HandleRelease(); });
}

void Pointer::Type(std::string text) {
  // Reads the selection on delivery, so a press queued just before the text already decides who
  // gets it.
  _pending.emplace_back([this, text = std::move(text)] { Send(_selected, &TypingHandler::OnTyped, text); });
}

void Pointer::PressKey(EditKey key) {
  _pending.emplace_back([this, key] { Send(_selected, &TypingHandler::OnEditKey, key); });
}

void Pointer::Deliver() {
  // The queue is emptied first, so input that a handler adds does not disturb this loop and waits
  // for the next delivery.
  for (const auto& handle : std::exchange(_pending, {})) handle();
}

void Pointer::HandlePress(Vec2 position) {
  // Ends a press whose release never came, so that its handlers still hear the end of it.
  HandleRelease();
  _event = {position, position};
  _isDown = true;
  _hasLeft = false;
  const Handle<Object> hit = Use<Interface>().HitTest(position);
  _pressed = NearestWith<PointerHandler>(hit);
  _draggable = NearestWith<DragHandler>(hit);
  if (_selected != _pressed) Send(std::exchange(_selected, _pressed), &PointerHandler::OnDeselect);
  Send(_pressed, &PointerHandler::OnPointerDown, _event);
}

void Pointer::HandleMove(Vec2 position) {
  if (!_isDown) return;
  _event.position = position;
  const bool hasTravelled =
      Distance(position, _event.pressPosition) > DragThreshold * Interface::ScreenSize().y;
  // Measured from the press and not from the last move: on a screen 1000 pixels high, the finger
  // must get more than 12 away.
  if (_draggable && !_isDragging && hasTravelled) BeginDrag();
  if (_isDragging) Send(_draggable, &DragHandler::OnDrag, _event);

  if (_pressed && !_hasLeft && !IsOverPressed()) {
    _hasLeft = true;
    Send(_pressed, &PointerHandler::OnPointerExit, _event);
  }
}

void Pointer::BeginDrag() {
  _isDragging = true;
  // Scrolling a list must not click the button on which the finger happened to land.
  if (_pressed != _draggable) Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, _event);
  Send(_draggable, &DragHandler::OnBeginDrag, _event);
}

void Pointer::HandleRelease() {
  if (!std::exchange(_isDown, false)) return;
  // Decided before any handler runs, since OnPointerUp may move or hide what is under the finger.
  const bool isClick = !_isDragging && IsOverPressed();
  Send(_pressed, &PointerHandler::OnPointerUp, _event);
  if (isClick) Send(_pressed, &PointerHandler::OnClick, _event);
  if (std::exchange(_isDragging, false)) Send(_draggable, &DragHandler::OnEndDrag, _event);
}

bool Pointer::IsOverPressed() const {
  return _pressed && NearestWith<PointerHandler>(Use<Interface>().HitTest(_event.position)) == _pressed;
}

}  // namespace engine
