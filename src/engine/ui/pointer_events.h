// What a component implements to hear of the finger. An event goes to the nearest object, from the touched
// one up, that has an enabled handler of its kind, and there to every such handler.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// In pixels from the screen's top left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger that came down here has lifted, wherever it is, or has begun to drag something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger that came down here has slid off, or onto something that covers this.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// It came down and lifted here.
  virtual void OnClick(const PointerEvent&) {}
  /// This was pressed last, and now something else is.
  virtual void OnDeselect() {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

enum class EditKey { Backspace, Enter };

/// Hears the keyboard while its object is the one pressed last.
class TypingHandler {
 public:
  virtual ~TypingHandler() = default;
  virtual void OnTyped(std::string_view text) = 0;
  virtual void OnEditKey(EditKey key) = 0;
};

/// The enabled components of an object that implement `Handler`.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<Object>& object) {
  auto handlers = object ? object->GetAll<Handler>() : std::vector<Handle<Handler>>{};
  std::erase_if(handlers, [](const auto& handler) { return !dynamic_cast<Component&>(*handler).IsLive(); });
  return handlers;
}

template <class Handler>
Handle<Object> NearestWith(Handle<Object> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

}  // namespace engine
