/*
 * Finds, places and creates the objects that Nodes point to. Each placing call changes the
 * object's own rectangle and returns the same object, so calls can be chained and a later one
 * overrides what it shares with an earlier one.
 */
#include "content/kit/node.h"

namespace dorvane::ui {

Node Node::Part(std::string_view name) const {
  // Sees only objects with a UiRect, and the first match wins.
  for (const auto& rect : _object->GetAllInChildren<UiRect>(true)) {
    if (rect->Owner().Name() == name) return rect->Owner();
  }
  throw std::runtime_error(fmt::format("{} has no part named {}", _object->Path(), name));
}

Node Node::At(Vec2 offset) const {
  Frame().SetAnchoredPosition(offset);
  return *this;
}

Node Node::At(Vec2 anchor, Vec2 offset) const {
  Frame().SetAnchor(anchor);
  return At(offset);
}

Node Node::Sized(Vec2 size) const {
  Frame().SetSize(size);
  return *this;
}

Node Node::Filling(Vec2 margin) const {
  Frame().Stretch(margin);
  return *this;
}

Node Node::Inset(float left, float top, float right, float bottom) const {
  // Stretches with the average margin, then shifts by half the difference: 180 left and 36 right
  // give 108 on both sides and a shift of 72 to the right.
  return Filling(Vec2{left + right, top + bottom} / 2.f).At(Vec2{left - right, bottom - top} / 2.f);
}

Node Node::Tilted(float degrees) const { return _object->SetLocalRotation(Euler(0, 0, degrees)); }

Node Group(Node parent, std::string name, Vec2 size) {
  Object& object = parent->AddChild(std::move(name)).SetLayer(parent->Layer());
  object.Add<UiRect>().SetSize(size);
  return object;
}

}  // namespace dorvane::ui
