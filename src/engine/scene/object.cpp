/*
 * Makes, copies, labels and switches objects. A new or copied tree stays dormant while it is
 * filled, and Wake then hands it to LifeCycle, so that hooks meet a finished tree. Activation and
 * destruction are left to LifeCycle, while the setters here keep the name and tag index in step
 * with an active object.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"

namespace engine {

Object& Object::Spawn(std::string name, const Handle<Object>& parent, const Blueprint& build) {
  Object& object = CreateDormant(std::move(name), parent);
  if (build) build(object);
  return object.Wake();
}

Object& Object::CreateDormant(std::string name, const Handle<Object>& parent) {
  auto* object = new Object(std::move(name));
  object->_dormant = true;
  object->Link(parent.Peek(), &Use<Scenes>().Active());
  return *object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
  // The position is set while the child is still dormant, so its hooks find it in place when it
  // wakes.
  return CreateDormant(std::move(name), this).SetLocalPosition(localPosition).Wake();
}

Object& Object::Wake() {
  _dormant = false;
  Use<LifeCycle>().Settle(*this);
  return *this;
}

// The parent, the active and doomed flags and the world place are left at their defaults: a copy
// starts unlinked, inactive and due to have its world place worked out.
Object::Object(const Object& source)
    : Trackable(source),
      _localPosition(source._localPosition),
      _localRotation(source._localRotation),
      _activeSelf(source._activeSelf),
      _dormant(source._dormant),
      _layer(source._layer),
      _localScale(source._localScale),
      _name(source._name),
      _tag(source._tag) {}

Object& Object::CopyDormant(const Handle<Object>& parent) const {
  Object* copy = nullptr;
  {
    CopyScope scope;
    // The whole source tree is listed before the first object is copied. A component that cannot
    // be copied throws here, while there is nothing to undo.
    IncludeIn(scope);
    copy = new Object(*this);
    copy->_dormant = true;
    copy->CopyContentsOf(*this);
  }
  // Linked last, because `parent` may lie inside the source: linked sooner, the copy would become
  // part of the tree being copied.
  copy->Link(parent.Peek(), &Use<Scenes>().Active());
  return *copy;
}

void Object::IncludeIn(CopyScope& scope) const {
  scope.Include(*this);
  for (const auto& owned : _components) {
    const Component& component = *owned;
    if (!component._copy) {
      throw std::logic_error(
          fmt::format("The {} of {} cannot be copied", TypeName(typeid(component)), Path()));
    }
    scope.Include(component);
  }
  for (const Object* child : _children) child->IncludeIn(scope);
}

void Object::CopyContentsOf(const Object& source) {
  for (const auto& component : source._components) {
    // The copy is not active yet, so Attach stores the component without waking it.
    if (!component->_doomed) Attach(component->_copy(*component));
  }
  for (const Object* child : source._children) {
    if (child->_doomed) continue;
    auto* copy = new Object(*child);
    copy->Link(this, nullptr);
    copy->CopyContentsOf(*child);
  }
}

void Object::Destroy() { Use<LifeCycle>().Doom(*this); }

void Object::DestroyAfter(float seconds) {
  // The lambda holds a bare pointer, so WhileAlive ties it to the object, which may be gone before
  // the time is up.
  Use<LifeCycle>().After(Seconds(seconds), WhileAlive(*this, [this] { Destroy(); }));
}

Object& Object::SetName(std::string name) {
  // The index finds its entry by the old name, hence out before the change and in again after it.
  // An inactive object is not filed.
  if (_active) Use<ObjectIndex>().RemoveLabels(*this);
  _name = std::move(name);
  if (_active) Use<ObjectIndex>().AddLabels(*this);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  if (_active) Use<ObjectIndex>().RemoveLabels(*this);
  _tag = std::move(tag);
  if (_active) Use<ObjectIndex>().AddLabels(*this);
  return *this;
}

std::string Object::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerCount) {
    throw std::out_of_range(
        fmt::format("{} cannot be on layer {}: layers go from 0 to {}", Path(), layer, LayerCount - 1));
  }
  if (std::exchange(_layer, layer) != layer) NotifyOwnRegrouped();
  return *this;
}

Object& Object::SetActive(bool active) {
  // Setting the switch to what it already was does nothing.
  if (std::exchange(_activeSelf, active) != active) Use<LifeCycle>().Settle(*this);
  return *this;
}

// Takes ownership. The owner and the counts of listeners are set before Adopt, as that may run the
// component's hooks at once. SpreadMoved and NotifyOwnRegrouped skip their loops while their count
// is zero.
void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  ++_componentChanges;
  added._owner = this;
  if (added.HearsMoves()) ++_movesHeard;
  if (added.HearsRegroups()) ++_regroupsHeard;
  if (_active) Use<LifeCycle>().Adopt(added);
}

void Object::ThrowMissing(const std::string& what) const {
  throw std::runtime_error(fmt::format("{} has no {}", Path(), what));
}

}  // namespace engine
