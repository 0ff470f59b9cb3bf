// Looks along its object's z. The lens is given for a 9:16 screen: a wider one sees more at the sides, and a
// narrower one more above and below, so that no screen sees less of the level.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

class Camera : public Component {
 public:
  /// The one that draws: of the live cameras, the last to have become active. Empty when there is none.
  static Handle<Camera> Main();

  /// From top to bottom, in degrees. It and `focalLength` are two views of one setting.
  float FieldOfView() const;
  void SetFieldOfView(float degrees);

  Mat4 WorldToClip(Vec2 screenSize) const;
  /// Pixels count from the top left. Nothing for a point behind the camera.
  std::optional<Vec2> ToPixels(Vec3 worldPoint, Vec2 screenSize) const;
  Ray RayThrough(Vec2 pixel, Vec2 screenSize) const;

  float focalLength = 50;
  float sensorHeight = 36;  ///< In the unit of `focalLength`.
  float nearPlane = 1;
  float farPlane = 2000;
  Color clearColor = Rgb(0x4db4ff);  ///< The top of the sky.

 private:
  /// Half the width and height of the view, one unit ahead.
  Vec2 HalfView(Vec2 screenSize) const;
};

}  // namespace engine
