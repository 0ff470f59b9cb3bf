#include "content/models/blades.h"

#include "content/theme.h"
#include "engine/render/mesh_renderer.h"
#include "game/hero/blade_builder.h"

namespace dorvane::content {
namespace {

BladeSkin Sword() {
  static constexpr Color Steel = Rgb(0xf2f8ff), Fuller = Rgb(0xb4ccf5);
  return {"sword",
          [](MeshBuilder& m) {
            m.Extrude({{-1.2f, 0}, {1.2f, 0}, {1.2f, -0.8f}, {0, -4}, {-1.2f, -0.8f}}, 0.6f, Steel);
          },
          [](MeshBuilder& m) {
            m.Box({2.4f, 2, 0.6f}, {Steel, Steel.Darker(0.05f)}).On({0, 0, 0});
            m.Box({0.6f, 2, 0.8f}, Fuller).On({0, 0, 0});
          },
          [](MeshBuilder& m) {
            m.BevelBox({6.4f, 1.3f, 1.8f}, 0.35f, theme::Gold).At({0, -2.5f, 0});
            m.Sphere(0.55f, theme::Stop, 8).At({0, -2.5f, -0.8f}).Mirrored(Axis::Z);
            m.Cylinder(0.6f, 1.6f, Rgb(0x8a5532), 8).At({0, -1.2f, 0});
            m.Cylinder(1.5f, 0.6f, theme::Gold, 10).At({0, -0.3f, 0});
          }};
}

/// The builder scales every piece across; this undoes that, so that a skin is modelled as it is seen.
Blueprint Piece(std::string key, const Modelling& model) {
  const MeshPtr mesh = CachedMesh(key, [&](MeshBuilder& m) {
    m.Group(model).Scaled({1 / BladeBuilder::BladeXScale, 1, 1 / BladeBuilder::BladeZScale});
  });
  return [mesh](Object& piece) { piece.Add<MeshRenderer>(mesh); };
}

}  // namespace

const std::vector<BladeSkin>& BladeSkins() {
  static const std::vector<BladeSkin> skins{Sword()};
  return skins;
}

BladeBuilder& AddBladeBuilder(Object& look, Object& length) {
  auto& builder = look.SetLocalPosition({0, -BladeSkin::Sunk, 0}).Add<BladeBuilder>();
  builder._bladeTransform = length;
  for (const BladeSkin& skin : BladeSkins()) {
    builder._bladePicks.push_back(Piece(skin.name + " point", skin.point));
    builder._bladeBase.push_back(Piece(skin.name + " piece", skin.piece));
    builder._picksHeight.push_back(BladeSkin::PointHeight);
    builder._bladesHeight.push_back(BladeSkin::PieceHeight);
  }
  return builder;
}

Object& AddHilt(Object& parent, const BladeSkin& skin) {
  Object& hilt = parent.AddChild(skin.name);
  hilt.Add<MeshRenderer>(CachedMesh(skin.name + " hilt", skin.hilt));
  return hilt;
}

}  // namespace dorvane::content
