// Where the camera's head stands, relative to the holder that follows the target.
#pragma once

#include "game/prelude.h"

namespace dorvane::content {

struct Vantage {
  /// What is in the middle of the picture, and how far away.
  Vec3 aim;
  float range;
  /// 0 looks straight across the road, and 90 along it.
  float yaw = 43;
  float pitch = 15;

  Object& Place(Object& point) const {
    const Quat view = Euler(pitch, yaw, 0);
    return point.SetLocalPosition(aim - view * axis::Forward * range).SetLocalRotation(view);
  }
};

}  // namespace dorvane::content
