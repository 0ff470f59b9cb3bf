// Moves one body through a step on its own, in parts so short that it passes through nothing. Doing that for
// the whole world would multiply the cost of every flying cube.
#pragma once

#include <vector>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/touches.h"

namespace engine {

class PreciseStep {
 public:
  PreciseStep();
  void Run(BodyState& body, const Physics& physics, Touches& touches);

 private:
  /// The contact points between the body and one obstacle, kept from part to part.
  struct Pairing {
    btCollisionObject* obstacle;
    btCollisionAlgorithm* algorithm = nullptr;
  };
  void FindObstacles(const BodyState& body, float travel, const Physics& physics);
  static void Collide(BodyState& body, Pairing& pairing, btManifoldArray& manifolds);

  // Kept with their room from step to step.
  std::vector<btCollisionObject*> _obstacles;
  std::vector<Pairing> _pairings;
  std::vector<btTypedConstraint*> _joints;
  btManifoldArray _manifolds;
};

}  // namespace engine
