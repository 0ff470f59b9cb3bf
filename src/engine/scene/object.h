// A node of a scene: a name, a place in the tree and in space, and components. Objects belong to their scene;
// everything else holds a Handle. Destruction is deferred to the end of the frame.
//
// A tree is built and wired before any of it wakes: build it in a scene's builder, in Spawn, or below a
// dormant object. A component added to an object that is already active is created and enabled at once.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// Fills a new object with its components and children.
using Blueprint = std::function<void(Object&)>;

/// What stays the same when an object is given a new parent.
enum class Keep { WorldPlace, LocalPlace };

class Object final : public Trackable {
 public:
  // Making and destroying. With no parent, a new object is a root of the active scene.

  /// Builds a tree, then wakes it.
  static Object& Spawn(std::string name, const Handle<Object>& parent = {}, const Blueprint& build = {});
  /// An object that counts as inactive until Wake. One that is never woken serves as a template for Copy.
  static Object& CreateDormant(std::string name, const Handle<Object>& parent = {});
  Object& AddChild(std::string name, Vec3 localPosition = Vec3{0});
  Object& Wake();
  /// Copies the subtree with its local place, and points the handles and bound events in it at the copies.
  Object& Copy(const Handle<Object>& parent = {}) const { return CopyDormant(parent).Wake(); }
  Object& CopyDormant(const Handle<Object>& parent = {}) const;
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsBeingDestroyed() const { return _doomed; }

  // Identity and state.

  const std::string& Name() const { return _name; }
  Object& SetName(std::string name);
  /// The names from the root down, joined by '/'.
  std::string Path() const;
  /// "Untagged" at first.
  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  Object& SetTag(std::string tag);
  /// Layers are numbered from 0, and each is one bit of a physics layer mask.
  static constexpr int LayerCount = 32;
  int Layer() const { return _layer; }
  /// Throws for a layer outside 0 to LayerCount - 1, and keeps the one it had.
  Object& SetLayer(int layer);
  /// Switched on, along with all of its ancestors.
  bool IsActive() const { return _active; }
  bool IsActiveSelf() const { return _activeSelf; }
  Object& SetActive(bool active);

  // The tree.

  Scene& GetScene() const;
  Handle<Object> Parent() const { return _parent; }
  Object& Root();
  /// With no parent it becomes a root of the scene that it is in.
  Object& SetParent(const Handle<Object>& parent, Keep keep = Keep::WorldPlace);
  /// True of the object itself, too.
  bool IsWithin(const Object& ancestor) const;
  /// Loop over a copy if children come or go meanwhile.
  const std::vector<Object*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// These two throw when there is none. A path is names joined by '/'; inactive children count.
  Object& Child(int index) const;
  Object& Child(std::string_view path) const;
  Handle<Object> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  Object& SetSiblingIndex(int index);
  Object& SetAsLastSibling() { return _parent ? SetSiblingIndex(_parent->ChildCount() - 1) : *this; }
  /// Visits the object and all below it, parents first, active or not.
  void ForEachInTree(const std::function<void(Object&)>& visit);

  // Components. `T` may be a base class or an interface.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component&>(added)._copy = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
      };
    }
    Attach(std::move(component));
    return added;
  }
  /// Empty when there is none.
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(component.get())) return match;
    }
    return {};
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>().Peek()) return *match;
    ThrowMissing(TypeName(typeid(T)));
  }
  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>().Peek();
    return match ? *match : Add<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    ForEachOwn<T>([&](T& match) { found.emplace_back(match); });
    return found;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }
  /// On this object and below, parents first. Branches that are switched off are skipped unless asked for.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    ForEachInChildren<T>([&](T& match) { found.emplace_back(match); }, includeInactive);
    return found;
  }
  /// The same, handed to `visit` one by one rather than listed. `visit` must not add or remove objects or
  /// components.
  template <class T, class Visit>
  void ForEachInChildren(const Visit& visit, bool includeInactive = false) const {
    ForEachOwn<T>(visit);
    for (const Object* child : _children) {
      if (includeInactive || child->_activeSelf) child->ForEachInChildren<T>(visit, includeInactive);
    }
  }
  template <class T>
  Handle<T> GetInChildren(bool includeInactive = false) const {
    Handle<T> found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      if (includeInactive || (*child)->_activeSelf) found = (*child)->GetInChildren<T>(includeInactive);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Goes up whenever a component joins or leaves any object, so that what was found among the components of
  /// objects is known to hold while it stays the same.
  static std::uint64_t ComponentChanges() { return _componentChanges; }

  // Place, relative to the parent.

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }
  /// Position and rotation at once: the same as setting each, for a pass that sets both of many objects.
  Object& SetLocalPlace(Vec3 position, Quat rotation) {
    const bool moved = position != _localPosition || rotation != _localRotation;
    if (moved || !SameBits(position, _localPosition) || !SameBits(rotation, _localRotation)) ++_placeChanges;
    _localPosition = position;
    _localRotation = rotation;
    if (moved) MarkMoved();
    return *this;
  }
  /// Goes up each time its local position, rotation or parent is given another value, down to the sign of a
  /// zero, and at times when it is not. A pass that places many objects notes it after placing one, and
  /// so knows later, from one number, that nobody else has placed it since.
  std::uint64_t PlaceChanges() const { return _placeChanges; }
  /// Goes up each time its local scale is given another value (a zero of either sign being the same), and at
  /// times when it is not. It lies beside the other, so that a pass that reads one has the other at hand.
  std::uint64_t ScaleChanges() const { return _scaleChanges; }
  /// About its own axes.
  Object& Rotate(Vec3 degrees) { return SetLocalRotation(glm::normalize(_localRotation * Euler(degrees))); }

  // Place in the world.

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Position() const { return World().matrix[3]; }
  Quat Rotation() const { return World().rotation; }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const { return World().scale; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }
  Vec3 Right() const { return Rotation() * axis::Right; }
  Vec3 Up() const { return Rotation() * axis::Up; }
  Vec3 Forward() const { return Rotation() * axis::Forward; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Component;
  friend class LifeCycle;
  friend class ObjectIndex;
  friend class Scene;
  friend class Scenes;
  struct WorldPlace {
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };

  explicit Object(std::string name) : _name(std::move(name)) {}
  /// Copies the object alone, without components or children.
  Object(const Object& source);
  ~Object() override = default;

  void CopyContentsOf(const Object& source);
  void IncludeIn(CopyScope& scope) const;
  void Attach(std::unique_ptr<Component> component);
  /// Enters it among the children of `parent`, or else the roots of `scene`.
  void Link(Object* parent, Scene* scene);
  void Unlink();
  /// Tells what depends on its world place. Everything below a moved object is marked already, and passes
  /// place the same objects several times between two reads of it, so that test is inline.
  void MarkMoved() {
    if (!_moved) SpreadMoved();
  }
  void SpreadMoved();
  void NotifyRegrouped();
  void NotifyOwnRegrouped();
  const WorldPlace& World() const {
    if (_moved) UpdateWorld();
    return _world;
  }
  void UpdateWorld() const;
  [[noreturn]] void ThrowMissing(const std::string& what) const;

  template <class T, class Visit>
  void ForEachOwn(const Visit& visit) const {
    for (const auto& component : _components) {
      if (T* match = As<T>(component.get())) visit(*match);
    }
  }

  // What the physics passes read and write of a body's object every step, and the flags read alongside, kept
  // together so that they share one or two cache lines rather than two or three. Aligning objects to a line
  // to make it one in every case was no quicker.
  std::uint64_t _placeChanges = 0, _scaleChanges = 0;
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  mutable bool _moved = true;
  bool _activeSelf = true;
  bool _active = false;
  bool _dormant = false;

  /// A body's object is most often a root, whose passes need not know its parent.
  Object* _parent = nullptr;
  bool _doomed = false;
  int _layer = 0;
  Vec3 _localScale{1};
  mutable WorldPlace _world;
  std::string _name;
  std::string _tag = "Untagged";

  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  /// How many of the components hear moves, and new layers and parents.
  std::uint32_t _movesHeard = 0, _regroupsHeard = 0;
  static inline std::uint64_t _componentChanges = 0;

  /// A class that none can derive from is known by its type alone, which is much quicker to compare.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  /// Set on roots only.
  Scene* _scene = nullptr;
  std::list<Object*>::iterator _rootEntry, _nameEntry, _tagEntry;
};

}  // namespace engine
