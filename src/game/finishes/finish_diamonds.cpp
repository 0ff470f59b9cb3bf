/*
 * Half a second after IntDiamonds is called, spawns the diamonds around a point, throws them back
 * and up with random force, and makes this object the camera's target.
 */
#include "game/finishes/finish_diamonds.h"

#include "engine/physics/body.h"
#include "game/hero/cam_move.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

Vec3 RandomOffset(float reach) {
  Vec3 offset;
  // Each axis is drawn separately, so the offsets fill a cube and not a ball: with a reach of 5, a
  // corner is about 8.7 away.
  for (int i = 0; i < 3; ++i) offset[i] = Use<Random>().Range(-reach, reach);
  return offset;
}

void FinishDiamonds::IntDiamonds() {
  After(Seconds(0.5), [this] { Burst(); });
}

void FinishDiamonds::Burst() {
  _openParticle->Play();
  Random& random = Use<Random>();
  for (int i = 0; i < _diamondObjectCount; ++i) {
    Object& diamond = Object::Spawn("Diamond", Owner(), _diamondPref);
    Body& body = diamond.SetPosition(_initPoint->Position() + RandomOffset(5)).Add<Body>();
    body.angularDrag = 1;
    body.AddForce(axis::Forward * static_cast<float>(random.Range(-5000, -3000)));
    body.AddForce(axis::Up * static_cast<float>(random.Range(2000, 7000)));
  }
  ToolsFinder::Find().GetCameraHolder().SetTarget(Owner());
}

}  // namespace dorvane
