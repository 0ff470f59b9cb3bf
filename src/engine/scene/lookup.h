// Look-up by name, tag or component type finds active objects only, the longest active first, and does not
// walk the scenes.
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

Handle<Object> FindObject(std::string_view name);
Handle<Object> FindWithTag(std::string_view tag);
std::vector<Handle<Object>> FindAllWithTag(std::string_view tag);
/// As FindObject and FindWithTag, but these throw, naming what is missing.
Object& RequireObject(std::string_view name);
Object& RequireWithTag(std::string_view tag);

/// The active objects and their components, filed as they come and go.
class ObjectIndex {
 public:
  static constexpr bool MadeOnFirstUse = true;
  using Objects = std::list<Object*>;
  using Components = std::list<Component*>;

  void AddLabels(Object& object);
  void RemoveLabels(Object& object);
  void Add(Component& component);
  void Remove(Component& component);

  const Objects& Named(std::string_view name) const { return Under(_byName, name); }
  const Objects& Tagged(std::string_view tag) const { return Under(_byTag, tag); }
  /// One list for each class of component, in the order in which the classes were first seen.
  const std::list<Components>& ByClass() const { return _classes; }
  /// The list of that class alone, or null if none was ever filed.
  const Components* OfClass(const std::type_info& type) const {
    const auto found = _classOfType.find(type);
    return found == _classOfType.end() ? nullptr : found->second;
  }

 private:
  using Labels = std::map<std::string, Objects, std::less<>>;
  static const Objects& Under(const Labels& labels, std::string_view label);

  Labels _byName, _byTag;
  std::list<Components> _classes;
  std::unordered_map<std::type_index, Components*> _classOfType;
};

/// `T` may be a base class or an interface. Disabled components are found too.
template <class T>
Handle<T> FindComponent() {
  // A class that none can derive from has one list, which is found without a cast to every other class.
  if constexpr (std::is_final_v<T>) {
    const ObjectIndex::Components* components = Use<ObjectIndex>().OfClass(typeid(T));
    return components && !components->empty() ? static_cast<T*>(components->front()) : nullptr;
  } else {
    for (const auto& components : Use<ObjectIndex>().ByClass()) {
      if (T* match = components.empty() ? nullptr : dynamic_cast<T*>(components.front())) return match;
    }
    return {};
  }
}

template <class T>
std::vector<Handle<T>> FindComponents() {
  std::vector<Handle<T>> found;
  for (const auto& components : Use<ObjectIndex>().ByClass()) {
    if (components.empty() || !dynamic_cast<T*>(components.front())) continue;
    for (Component* component : components) found.emplace_back(dynamic_cast<T*>(component));
  }
  return found;
}

}  // namespace engine
