/*
 * Files objects by name and by tag, and components by exact class, in linked lists that grow at
 * the back, so the front entry has been filed longest. Each object and component keeps the
 * iterator to its own entry, which makes leaving a list quick. The free functions read these lists
 * and give out handles.
 */
#include "engine/scene/lookup.h"

#include <stdexcept>

namespace engine {
namespace {

Handle<Object> First(const ObjectIndex::Objects& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Handle<Object> FindObject(std::string_view name) { return First(Use<ObjectIndex>().Named(name)); }

Handle<Object> FindWithTag(std::string_view tag) { return First(Use<ObjectIndex>().Tagged(tag)); }

std::vector<Handle<Object>> FindAllWithTag(std::string_view tag) {
  const auto& objects = Use<ObjectIndex>().Tagged(tag);
  return {objects.begin(), objects.end()};
}

Object& RequireObject(std::string_view name) {
  if (Object* object = FindObject(name).Peek()) return *object;
  throw std::runtime_error(fmt::format("No active object is named \"{}\"", name));
}

Object& RequireWithTag(std::string_view tag) {
  if (Object* object = FindWithTag(tag).Peek()) return *object;
  throw std::runtime_error(fmt::format("No active object is tagged \"{}\"", tag));
}

// An unknown label gets the shared empty list, so asking adds no entry to the map.
const ObjectIndex::Objects& ObjectIndex::Under(const Labels& labels, std::string_view label) {
  static const Objects none;
  const auto found = labels.find(label);
  return found == labels.end() ? none : found->second;
}

void ObjectIndex::AddLabels(Object& object) {
  Objects& named = _byName[object._name];
  Objects& tagged = _byTag[object._tag];
  object._nameEntry = named.insert(named.end(), &object);
  object._tagEntry = tagged.insert(tagged.end(), &object);
}

// Finds the lists by the current name and tag, so it must run before either changes.
void ObjectIndex::RemoveLabels(Object& object) {
  _byName[object._name].erase(object._nameEntry);
  _byTag[object._tag].erase(object._tagEntry);
}

// A derived component is filed apart from its base, since typeid gives its dynamic class. List
// elements stay put, so the pointers in the map outlast later additions.
void ObjectIndex::Add(Component& component) {
  Components*& components = _classOfType[typeid(component)];
  if (!components) components = &_classes.emplace_back();
  component._indexEntry = components->insert(components->end(), &component);
}

void ObjectIndex::Remove(Component& component) {
  _classOfType[typeid(component)]->erase(component._indexEntry);
}

}  // namespace engine
