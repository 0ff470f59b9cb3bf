// Scenes are built by functions, registered under their names. A scene is built whole before any of it wakes.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Scene : public Trackable {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  /// For the scene's builder. In play, use Object::Spawn.
  Object& AddRoot(std::string name, Vec3 position = Vec3{0});
  const std::list<Object*>& Roots() const { return _roots; }

 private:
  friend class Object;
  friend class Scenes;
  std::string _name;
  std::list<Object*> _roots;
  /// The roots that wake when the builder is done.
  std::vector<Object*> _unwoken;
  bool _building = false;
};

enum class LoadMode {
  /// Takes the place of every loaded scene, and becomes the active one.
  Single,
  Additive
};

/// An asynchronous load. It happens at the end of a later frame.
struct SceneLoad {
  /// While false, the load is held back.
  bool allowActivation = true;
  bool isDone = false;
  /// Raised when the scene has woken, before any of it starts.
  Event<Scene&> completed;
};

class Scenes : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  using Builder = std::function<void(Scene&)>;

  Scenes();
  void Register(std::string name, Builder build);

  /// An additive load happens at once; a single one at the end of this frame, or of the first frame. Both
  /// throw for a name that is not registered.
  void Load(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  /// While they are held, no asynchronous load completes.
  void HoldAsyncLoads(bool held) { _asyncLoadsHeld = held; }

  /// Where new root objects go. Before any load it is an empty scene without a name.
  Scene& Active() const { return *_active; }
  void SetActive(Scene& scene) { _active = &scene; }
  Handle<Scene> Find(std::string_view name) const;
  /// The loaded scenes; the first holds the objects that are kept across loads.
  const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _loaded; }

  /// Makes the object a root that no load destroys.
  void KeepAcrossLoads(Object& object);

  /// Raised before a single load, or the end of the launch, destroys the loaded scenes.
  Event<> unloading;

 private:
  struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::int64_t frame;
    std::shared_ptr<SceneLoad> status;
  };

  const Builder& BuilderOf(const std::string& name) const;
  void EndFrame();
  Scene& Build(const std::string& name, LoadMode mode);
  void UnloadFrom(std::size_t first);

  std::map<std::string, Builder> _builders;
  std::vector<std::unique_ptr<Scene>> _loaded;
  std::vector<PendingLoad> _pending;
  Scene* _active;
  bool _asyncLoadsHeld = false;
};

}  // namespace engine
