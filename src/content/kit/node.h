// What every function of the kit returns: a new object with a rectangle, to be placed in the same line.
//
//   ui::Icon(card, "Star", "star", 120).At(anchor::Top, {0, -200});
//
// It starts at its parent's centre. A Node is for building only; keep a Handle for later.
#pragma once

#include <string>

#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace dorvane::ui {

class Node {
 public:
  Node(Object& object) : _object(&object) {}

  operator Object&() const { return *_object; }
  operator Handle<Object>() const { return _object; }
  Object* operator->() const { return _object; }
  Object& operator*() const { return *_object; }

  template <class T>
  T& As() const {
    return _object->Require<T>();
  }
  UiRect& Frame() const { return As<UiRect>(); }
  Vec2 Size() const { return Frame().Size(); }
  /// The first object of that name below it, at any depth.
  Node Part(std::string_view name) const;

  /// Puts its centre at an offset from the parent's centre, or from one of the parent's corners or sides.
  Node At(Vec2 offset) const;
  Node At(Vec2 anchor, Vec2 offset) const;
  Node Sized(Vec2 size) const;
  /// Covers the parent, less a margin on each side.
  Node Filling(Vec2 margin = Vec2{0}) const;
  Node Inset(float left, float top, float right, float bottom) const;
  Node Tilted(float degrees) const;
  Node Off() const { return _object->SetActive(false); }

 private:
  Object* _object;
};

/// An empty rectangle.
Node Group(Node parent, std::string name, Vec2 size = Vec2{0});

}  // namespace dorvane::ui
