/*
 * Runs a list of updatables in span order, catching each standard exception so that later ones
 * still run.
 */
#include "game/startup/life_cycle.h"

namespace dorvane {

void UpdateEach(std::span<Updatable* const> objects) {
  for (Updatable* object : objects) {
    try {
      object->Update();
    } catch (const std::exception& error) {
      LogError("{} (in {})", error.what(), TypeName(typeid(*object)));
    }
  }
}

}  // namespace dorvane
