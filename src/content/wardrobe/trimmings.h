// The colours and small parts that many costumes and blades share.
#pragma once

#include "content/models/character.h"
#include "content/theme.h"

namespace dorvane::content::trimmings {

inline constexpr Color Night = Rgb(0x353b63);
inline constexpr Color Brown = Rgb(0x7a4a2c);
inline constexpr Color Tan = Rgb(0xd9a05b);
inline constexpr Color Cream = Rgb(0xfff3d6);
inline constexpr Color Silver = Rgb(0xcfdcf2);
inline constexpr Color Slate = Rgb(0x7f8fb8);
inline constexpr Color Red = Rgb(0xee3b4b);
inline constexpr Color Orange = Rgb(0xff8a2b);
inline constexpr Color Leaf = Rgb(0x4fbf4a);
inline constexpr Color Rose = Rgb(0xff9db8);

/// The front of the face, the top of the head and the front of the torso.
inline constexpr float FaceZ = build::FaceDepth;
inline constexpr float Crown = 3.6f;
inline constexpr float ChestZ = -1;

/// A round plate that faces the camera.
inline MeshBuilder::Part& Disc(MeshBuilder& m, float radius, float depth, Paint paint) {
  return m.Cylinder(radius, depth, paint).Turned({90, 0, 0});
}

inline MeshBuilder::Part& Star(MeshBuilder& m, float radius, float depth, Paint paint) {
  return m.Extrude(StarOutline(radius, radius * 0.48f), depth, paint);
}

inline void PlainHead(MeshBuilder& m, Color skin = build::Skin) {
  Skull(m, skin);
  Face(m);
}

/// Two glinting eyes, for a face that has a mouth of its own.
inline void Eyes(MeshBuilder& m, float height = 1.9f, float z = FaceZ) {
  m.Box({0.6f, 0.9f, 0.2f}, theme::Ink).At({0.95f, height, z}).Mirrored(Axis::X);
  m.Box({0.24f, 0.28f, 0.26f}, White).At({-1.05f, height + 0.22f, z}).Repeated(2, {1.9f, 0, 0});
}

inline void Shades(MeshBuilder& m, Color color) {
  m.BevelBox({1.5f, 1.15f, 0.4f}, 0.18f, color).At({0.9f, 1.8f, FaceZ - 0.1f}).Mirrored(Axis::X);
  m.Box({4.15f, 0.25f, 2.4f}, color).At({0, 2.15f, -0.75f});
  m.Box({0.2f, 0.6f, 0.1f}, White)
      .Turned({0, 0, -25})
      .At({-1.2f, 1.85f, FaceZ - 0.3f})
      .Repeated(2, {1.8f, 0, 0});
}

inline void BackHair(MeshBuilder& m, Color color) {
  m.BevelBox({4.3f, 2.2f, 1.6f}, 0.35f, color).On({0, 1.1f, 1.2f});
}

inline void Belt(MeshBuilder& m, Color strap, Color buckle = theme::Gold) {
  m.Box({3, 0.5f, 2.1f}, strap).At({0, 2.35f, 0});
  m.Box({0.7f, 0.6f, 0.2f}, buckle).At({0, 2.35f, -1.08f});
}

inline void Cape(MeshBuilder& m, Color color) {
  m.Box({6, 4.2f, 0.4f}, {color.Darker(0.15f), color}).Tapered(0.5f).Turned({-14, 0, 0}).At({0, 2.7f, 1.6f});
}

/// Hangs from the waist, over the legs.
inline void Skirt(MeshBuilder& m, Paint paint, float length) {
  m.Box({4, length, 3}, paint).Tapered(0.72f).On({0, 2.5f - length, 0});
}

inline void ShoulderPads(MeshBuilder& m, Color color) {
  m.Dome(1.05f, color, 8).Turned({0, 0, -20}).At({1.95f, 4.05f, 0}).Mirrored(Axis::X);
}

inline void Tie(MeshBuilder& m, Color color) {
  m.Extrude({{-0.8f, 4.75f}, {0.8f, 4.75f}, {0, 2.7f}}, 0.12f, White).At({0, 0, ChestZ});
  m.Extrude({{0, 4.6f}, {0.28f, 3.4f}, {0, 3}, {-0.28f, 3.4f}}, 0.24f, color).At({0, 0, ChestZ});
}

}  // namespace dorvane::content::trimmings
