// The composition root of a level scene: it builds the scene's plain objects, owns them, and drives them and
// the scene's main components in a fixed order. An error while one is initialised or disposed ends that
// round; one in a frame's update ends only that object's update.
#pragma once

#include "game/startup/life_cycle.h"
#include "game/startup/screens_holder.h"

namespace dorvane {

class ToolsFinder;

class GameInstaller : public Component {
 public:
  Handle<ToolsFinder> toolsFinder;
  ScreensHolder screens;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void Build();

  /// Makes a plain object that lives as long as the scene.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    _objects.push_back(object);
    return *object;
  }

  /// Keeps one that was made elsewhere.
  template <class T>
  T& Keep(std::shared_ptr<T> object) {
    _objects.push_back(object);
    return *object;
  }

  /// Enters it in the list of each life-cycle interface that it has.
  template <class T>
  void Add(T& object) {
    if (auto* initialization = dynamic_cast<Initialization*>(&object))
      _initializations.push_back(initialization);
    if (auto* updatable = dynamic_cast<Updatable*>(&object)) _updatables.push_back(updatable);
    if (auto* disposable = dynamic_cast<IDisposable*>(&object)) _disposables.push_back(disposable);
  }

  std::vector<std::shared_ptr<void>> _objects;
  std::vector<Initialization*> _initializations;
  std::vector<Updatable*> _updatables;
  std::vector<IDisposable*> _disposables;
};

/// Marks the object that carries the composition root.
class GameInitializer : public Component {};

}  // namespace dorvane
