/*
 * Moves objects and components through their life: activity is worked out down the tree, hooks
 * follow from the change, and three tick lists call the components that still use their hook.
 * Flags are set before the hook they guard is called, so a hook may call back in without running
 * twice. Destruction is queued, and carried out by DestroyDoomed.
 */
#include "engine/scene/detail/life_cycle.h"

#include "engine/scene/lookup.h"

namespace engine {
namespace {

/// An error names the component that it came from.
void Call(Component& component, void (Component::*hook)()) {
  // A hook that throws is logged and the rest still run.
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    LogError("{} (in {} of {})", error.what(), TypeName(typeid(component)), component.Owner().Path());
  }
}

}  // namespace

LifeCycle::LifeCycle() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::StepLogic).Subscribe(*this, [this] { Tick(_steps); });
  runtime.On(Phase::Logic).Subscribe(*this, [this] { Tick(_frames); });
  runtime.On(Phase::LateLogic).Subscribe(*this, [this] { Tick(_lateFrames); });
}

bool LifeCycle::ShouldBeActive(const Object& object) {
  // Reads the parent's settled state, so parents must be updated before their children, as
  // UpdateActive does.
  return object._activeSelf && !object._dormant && (!object._parent || object._parent->_active);
}

void LifeCycle::Settle(Object& tree) {
  Object* const one[] = {&tree};
  Settle(one);
}

// Three passes: flags for all the trees, then creation, then enabling. Merging them would let
// OnEnable meet a neighbour that is not created yet.
void LifeCycle::Settle(std::span<Object* const> trees) {
  std::vector<Component*> changed;
  for (Object* tree : trees) UpdateActive(*tree, changed);
  for (Component* component : changed) Create(*component);
  for (Component* component : changed) Settle(*component);
}

void LifeCycle::UpdateActive(Object& object, std::vector<Component*>& changed) {
  // An object whose state does not change ends the walk, since its children see the same parent as
  // before.
  if (object._active == ShouldBeActive(object)) return;
  object._active = !object._active;
  ObjectIndex& index = Use<ObjectIndex>();
  object._active ? index.AddLabels(object) : index.RemoveLabels(object);
  for (const auto& component : object._components) {
    object._active ? index.Add(*component) : index.Remove(*component);
    if (!object._active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : object._children) UpdateActive(*child, changed);
}

void LifeCycle::Adopt(Component& component) {
  Use<ObjectIndex>().Add(component);
  Create(component);
  Settle(component);
}

void LifeCycle::Create(Component& component) {
  if (component._created || !component._owner->_active) return;
  component._created = true;
  Call(component, &Component::OnCreate);
}

void LifeCycle::Settle(Component& component) {
  const bool live = component._enabled && component._created && component._owner->_active;
  // Returns when nothing changed, so settling again is harmless.
  if (std::exchange(component._live, live) == live) return;
  // A component that has not started waits for StartPending; one that has goes straight back to
  // the lists.
  if (live) component._started ? Enlist(component) : void(_toStart.emplace_back(component));
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::Enlist(Component& component) {
  for (TickList* list : {&_steps, &_frames, &_lateFrames}) {
    // The listed bit prevents a second entry when a component is disabled and enabled again
    // between two ticks.
    if ((component._ignoredHooks | component._listedHooks) & list->hook) continue;
    component._listedHooks |= list->hook;
    list->components.emplace_back(component);
  }
}

void LifeCycle::StartPending() {
  // OnStart may bring further components to life, so this repeats until none wait.
  while (!_toStart.empty()) {
    for (const auto& handle : std::exchange(_toStart, {})) {
      Component* component = handle.Peek();
      // A component enabled twice before its start is queued twice; the second entry is skipped
      // here.
      if (!component || !component->_live || component->_started) continue;
      component->_started = true;
      Enlist(*component);
      Call(*component, &Component::OnStart);
    }
  }
}

void LifeCycle::Tick(TickList& list) {
  // Comes before the count is taken, so a component started now also gets this tick.
  StartPending();
  // By index, and no further than it reaches now: a hook may lengthen the list.
  for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i].Peek();
    if (component && component->_live) Call(*component, list.call);
  }
  std::erase_if(list.components, [&](const Handle<Component>& handle) {
    Component* component = handle.Peek();
    if (!component) return true;
    // A base hook sets its ignored bit when called, so a component without an override leaves the
    // list after its first call. Clearing the listed bit lets a disabled one be enlisted again.
    const bool stays = component->_live && !(component->_ignoredHooks & list.hook);
    if (!stays) component->_listedHooks &= ~list.hook;
    return !stays;
  });
}

void LifeCycle::Doom(Object& object) {
  if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(object);
}

void LifeCycle::Doom(Component& component) {
  if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

void LifeCycle::DestroyDoomed() {
  // Hooks run by the destruction may doom more, so this goes on until both queues are empty.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      Object* const one[] = {object.Peek()};
      if (object) DestroyNow(one);
    }
  }
}

void LifeCycle::AnnounceEnd(Component& component) {
  // Clearing the flag makes OnDestroy come at most once, and only after a creation.
  if (std::exchange(component._created, false)) Call(component, &Component::OnDestroy);
}

void LifeCycle::DestroyNow(Component& component) {
  // Disabling comes first, so that OnDisable runs before OnDestroy.
  component.SetEnabled(false);
  AnnounceEnd(component);
  Object& owner = *component._owner;
  if (owner._active) Use<ObjectIndex>().Remove(component);
  // The owner's counts include this component only while it hears, so they are corrected before it
  // is erased and can no longer be read.
  if (component.HearsMoves()) --owner._movesHeard;
  if (component.HearsRegroups()) --owner._regroupsHeard;
  std::erase_if(owner._components, [&](const auto& other) { return other.get() == &component; });
  ++Object::_componentChanges;
}

void LifeCycle::DestroyNow(std::span<Object* const> trees) {
  // All of it is disabled, then told, and only then freed, so that the hooks can still reach each other.
  for (Object* tree : trees) tree->_dormant = true;
  // Being dormant makes each tree inactive, so settling disables everything in it.
  Settle(trees);
  for (Object* tree : trees) {
    tree->ForEachInTree([this](Object& object) {
      // Goes by index and reads the size afresh, as OnDestroy may change the list.
      for (std::size_t i = 0; i < object._components.size(); ++i) AnnounceEnd(*object._components[i]);
    });
  }
  // Handles, because one tree may lie within another and be freed along with it.
  const std::vector<Handle<Object>> handles(trees.begin(), trees.end());
  for (const auto& tree : handles) {
    if (!tree) continue;
    tree->Unlink();
    Free(*tree);
  }
}

void LifeCycle::Free(Object& object) {
  // Takes the list of children away first, so that nothing can alter it during the walk.
  for (Object* child : std::exchange(object._children, {})) Free(*child);
  delete &object;
}

}  // namespace engine
