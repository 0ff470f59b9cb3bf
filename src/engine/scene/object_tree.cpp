// An object's parent and children.
#include <algorithm>
#include <stdexcept>

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace engine {

Scene& Object::GetScene() const { return _parent ? _parent->GetScene() : *_scene; }

Object& Object::Root() { return _parent ? _parent->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// The object must not be linked elsewhere at this point. Only a root stores its scene; a child
// finds it through its parent.
void Object::Link(Object* parent, Scene* scene) {
  _parent = parent;
  ++_placeChanges;
  _scene = parent ? nullptr : scene;
  if (parent) {
    parent->_children.push_back(this);
  } else {
    _rootEntry = scene->_roots.insert(scene->_roots.end(), this);
  }
}

// Leaves _parent and _scene as they were, which SetSiblingIndex relies on to put the object back.
void Object::Unlink() {
  if (_parent) {
    // From the back, where pools and stacks take theirs.
    auto& siblings = _parent->_children;
    // The base of a reverse iterator lies one past its element: for b in [a, b, c] it points at c,
    // and one step back is b.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
  } else {
    _scene->_roots.erase(_rootEntry);
  }
}

Object& Object::SetParent(const Handle<Object>& parent, Keep keep) {
  Object* next = parent.Peek();
  if (next == _parent) return *this;
  // Refused before anything has changed. A cycle would make the walks up and down the tree
  // endless.
  if (next && next->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");

  const WorldPlace place = World();
  // Read before Link replaces the parent, through which a child knows its scene.
  Scene& scene = GetScene();
  Unlink();
  Link(next, &scene);
  MarkMoved();
  if (keep == Keep::WorldPlace) {
    const Vec3 above = next ? next->WorldScale() : Vec3{1};
    ++_scaleChanges;
    for (int i = 0; i < 3; ++i) {
      // World scale 6 below a parent of scale 2 needs local scale 3. On an axis where the parent's
      // scale is zero no value would do, so the old local one stays.
      if (above[i] != 0) _localScale[i] = place.scale[i] / above[i];
    }
    // Both setters convert through the parent, so the new one must be linked by now.
    SetPosition(place.matrix[3]).SetRotation(place.rotation);
  }
  NotifyRegrouped();
  // The new ancestors may be switched differently from the old ones, which can turn this tree on
  // or off.
  Use<LifeCycle>().Settle(*this);
  return *this;
}

void Object::NotifyRegrouped() {
  NotifyOwnRegrouped();
  for (Object* child : _children) child->NotifyRegrouped();
}

void Object::NotifyOwnRegrouped() {
  // Most components have nothing to do with a new parent, and a hero's tree is hundreds of them.
  if (!_regroupsHeard) return;
  for (const auto& component : _components) {
    if (component->HearsRegroups()) component->OnRegrouped();
  }
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowMissing(fmt::format("child {}", index));
  return *_children[static_cast<std::size_t>(index)];
}

Object& Object::Child(std::string_view path) const {
  if (Object* child = FindChild(path).Peek()) return *child;
  ThrowMissing(fmt::format("child \"{}\"", path));
}

// Follows the first child that bears the leading name and does not go back to try a namesake.
Handle<Object> Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Handle<Object>(child) : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

int Object::SiblingIndex() const {
  if (!_parent) return 0;
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

Object& Object::SetSiblingIndex(int index) {
  if (!_parent) return *this;
  Unlink();
  auto& siblings = _parent->_children;
  // The object is already out of the list, so the count is one lower: of four children three
  // remain, and index 3 or more puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
  return *this;
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit) {
  visit(*this);
  // Loops over a copy, as `visit` may add, remove or reorder children.
  for (Object* child : std::vector(_children)) child->ForEachInTree(visit);
}

}  // namespace engine
