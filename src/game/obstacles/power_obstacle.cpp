/*
 * Sets an animator's integer StopAnimation to 1 when the player enters the trigger; nothing here
 * resets it.
 */
#include "game/obstacles/power_obstacle.h"

#include "engine/animation/animator.h"

namespace dorvane {

void PowerObstacleMono::PlayerCollision() {
  Owner().Parent()->GetInParents<Animator>()->SetInteger(ParameterName, 1);
}

void PowerObstacleMono::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tag::Player)) PlayerCollision();
}

}  // namespace dorvane
