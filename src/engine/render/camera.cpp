/*
 * Turns the lens settings and the owner's pose into a view. HalfView gives the slopes of the
 * view's edges, and both the projection and RayThrough are built on it, so a point that ToPixels
 * places on a pixel lies on the ray through that pixel.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/lookup.h"

namespace engine {
namespace {

constexpr float DesignAspect = 9.f / 16;

}  // namespace

Handle<Camera> Camera::Main() {
  Handle<Camera> main;
  for (const auto& camera : FindComponents<Camera>()) {
    if (camera->IsLive()) main = camera;
  }
  return main;
}

float Camera::FieldOfView() const { return Degrees(2 * std::atan(sensorHeight / 2 / focalLength)); }

void Camera::SetFieldOfView(float degrees) {
  focalLength = sensorHeight / 2 / std::tan(Radians(degrees) / 2);
}

Vec2 Camera::HalfView(Vec2 screenSize) const {
  const float aspect = screenSize.x / screenSize.y;
  // The default lens gives 0.36. At 9:20 the factor is 0.5625 / 0.45 = 1.25, so the half height
  // grows to 0.45 while the half width stays at 0.2025, as at 9:16.
  const float halfHeight = sensorHeight / 2 / focalLength * std::max(1.f, DesignAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::WorldToClip(Vec2 screenSize) const {
  const Vec2 half = HalfView(screenSize) * nearPlane;
  const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  return glm::translate(projection * glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

std::optional<Vec2> Camera::ToPixels(Vec3 worldPoint, Vec2 screenSize) const {
  const Vec4 clip = WorldToClip(screenSize) * Vec4(worldPoint, 1);
  // w is the depth ahead of the camera. Dividing by a negative one would mirror points from behind
  // onto the screen.
  if (clip.w <= 0) return std::nullopt;
  return (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * screenSize;
}

Ray Camera::RayThrough(Vec2 pixel, Vec2 screenSize) const {
  const Vec2 offset = (2.f * pixel / screenSize - 1.f) * HalfView(screenSize);
  return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(offset.x, -offset.y, 1))};
}

}  // namespace engine
