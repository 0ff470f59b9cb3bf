// Keeps an eye on the moving platforms, to tell when one will stay where it is for the length of a swing.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace dorvane::drive {

class PlatformWatch {
 public:
  /// To be called every few frames.
  void Look();
  /// Whether the deck has only just stopped, or is still waiting for its button.
  bool WillStay(const Object& deck) const;
  /// Whether the hero stands on a platform.
  static bool IsAboard();
  /// He waits there until it has brought him somewhere.
  bool MustWaitAboard() const;

 private:
  struct Sighting {
    Handle<Object> deck;
    Vec3 place;
    double movedAt;
  };
  const Sighting* Find(const Object& deck) const;

  std::vector<Sighting> _sightings;
};

}  // namespace dorvane::drive
