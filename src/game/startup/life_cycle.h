// The small interfaces through which start-up and a level scene's composition root drive what they bring up.
#pragma once

#include <span>

#include "game/prelude.h"

namespace dorvane {

/// A long-lived service, initialised once for each launch.
class SingletonInitialization {
 public:
  virtual ~SingletonInitialization() = default;
  virtual void Initialize() = 0;
};

/// Initialised once for each level scene, in the order of building.
class Initialization {
 public:
  virtual ~Initialization() = default;
  virtual void Initialize() = 0;
};

class Updatable {
 public:
  virtual ~Updatable() = default;
  /// Once a frame.
  virtual void Update() = 0;
};

/// Updates each in turn. As with a component's frame, an error is logged and ends only the call that made it.
void UpdateEach(std::span<Updatable* const> objects);

/// Disposed when the component that owns it is disabled.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// A step of start-up that takes time.
class Flow {
 public:
  virtual ~Flow() = default;
  virtual Routine Proceed() = 0;
};

}  // namespace dorvane
