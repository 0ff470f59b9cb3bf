// The vertices that the renderer takes, laid out as it uploads them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct PackedColor {
  uint8_t r, g, b, a;
};

inline PackedColor Pack(Color color) {
  auto toByte = [](float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

inline Color Unpack(PackedColor color) {
  return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

/// Everything is blended with its colour already multiplied by its alpha.
inline PackedColor PackPremultiplied(Color color) {
  float alpha = std::clamp(color.a, 0.f, 1.f);
  return Pack({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

/// The corners that make a quad two triangles.
constexpr int QuadTriangles[] = {0, 1, 2, 0, 2, 3};

/// A corner of a lit mesh.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  PackedColor color;
};

/// A corner of a sprite, a glyph or a particle, which take no light. The colour is premultiplied.
struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  PackedColor color;
};

}  // namespace engine
