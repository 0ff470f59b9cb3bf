// Breadth-first walks below an object, the object itself first.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace dorvane {

namespace ChildObjectsFinder {

/// Every object, active or not.
inline std::vector<Handle<Object>> FindDeepChildren(Object& root) {
  std::vector<Handle<Object>> found{root};
  for (size_t next = 0; next < found.size(); ++next) {
    for (Object* child : found[next]->Children()) found.emplace_back(child);
  }
  return found;
}

}  // namespace ChildObjectsFinder

class CutableObject;

namespace FinderDeepChildren {

/// The first `T` of every active object that has one.
template <class T = CutableObject>
std::vector<Handle<T>> FindDeepChild(Object& root) {
  std::vector<Handle<T>> found;
  for (const Handle<Object>& object : ChildObjectsFinder::FindDeepChildren(root)) {
    if (Handle<T> component = object->Get<T>(); component && object->IsActive()) found.push_back(component);
  }
  return found;
}

}  // namespace FinderDeepChildren
}  // namespace dorvane
