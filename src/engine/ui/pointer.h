// The runtime module through which the finger, and the keyboard of an input field, reach the interface. What
// it is told is delivered in order in the Input phase of the next frame. Positions are pixels from the top
// left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"

namespace engine {

class Pointer : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Pointer();

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  void Type(std::string text);
  void PressKey(EditKey key);

  Vec2 Position() const { return _event.position; }
  bool IsDown() const { return _isDown; }
  /// Whether an input field has the keyboard, so that keys are text and not commands.
  bool IsTyping() const { return !HandlersOn<TypingHandler>(_selected).empty(); }

 private:
  void Deliver();
  void HandlePress(Vec2 position);
  void HandleMove(Vec2 position);
  void HandleRelease();
  void BeginDrag();
  bool IsOverPressed() const;

  std::vector<std::function<void()>> _pending;
  PointerEvent _event;
  Handle<Object> _pressed, _selected, _draggable;
  bool _isDown = false;
  bool _isDragging = false;
  bool _hasLeft = false;
};

}  // namespace engine
