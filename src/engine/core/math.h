// Space is left-handed: x along the level, y up, z away from the camera. Angles are in degrees, and Euler
// angles apply z, then x, then y. A negative turn about z tips an upright thing towards +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Quat NoRotation{1, 0, 0, 0};

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Back{0, 0, -1};
}  // namespace axis

/// An upright rectangle, from its lowest corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

/// Tells +0 from -0, as the state of the game does.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline float Radians(float degrees) { return degrees * (Pi / 180); }
inline float Degrees(float radians) { return radians * (180 / Pi); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

/// The share `t`, held within 0 and 1, of the way from `from` to `to`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Rotations blend the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between `from` and `to`, within 0 and 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle within [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 about);
/// The rotation that turns +z onto `forward`, keeping its top towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace engine
