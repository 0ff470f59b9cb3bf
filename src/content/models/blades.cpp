/*
 * Turns the list of blade skins into the parallel lists that BladeBuilder reads, and builds hilts
 * separately. Index i means the same skin in all four lists, because they are filled or sized from
 * one pass over BladeSkins().
 */
#include "content/models/blades.h"

#include "engine/render/mesh_renderer.h"
#include "game/hero/blade_builder.h"

namespace dorvane::content {
namespace {

/// The builder scales every piece across; this undoes that, so that a skin is modelled as it is seen.
Blueprint Piece(const std::string& key, const Modelling& model) {
  const MeshPtr mesh = CachedMesh(key, [&](MeshBuilder& m) {
    m.Group(model).Scaled({1 / BladeBuilder::BladeXScale, 1, 1 / BladeBuilder::BladeZScale});
  });
  // The blueprint holds the mesh itself, so it can be run later and repeatedly without modelling
  // anything again.
  return [mesh](Object& piece) { piece.Add<MeshRenderer>(mesh); };
}

}  // namespace

BladeBuilder& AddBladeBuilder(Object& look, Object& length) {
  auto& builder = look.SetLocalPosition({0, -BladeSkin::Sunk, 0}).Add<BladeBuilder>();
  builder._bladeTransform = length;
  std::vector<Blueprint> bases, picks;
  for (const BladeSkin& skin : BladeSkins()) {
    picks.push_back(Piece(skin.name + " point", skin.point));
    bases.push_back(Piece(skin.name + " piece", skin.piece));
  }
  // The heights have to be made before the moves below, since they take their count from `picks`
  // and `bases`, which are given away there. Every skin gets the same two heights.
  builder._picksHeight = std::make_shared<const std::vector<float>>(picks.size(), BladeSkin::PointHeight);
  builder._bladesHeight = std::make_shared<const std::vector<float>>(bases.size(), BladeSkin::PieceHeight);
  builder._bladePicks = std::make_shared<const std::vector<Blueprint>>(std::move(picks));
  builder._bladeBase = std::make_shared<const std::vector<Blueprint>>(std::move(bases));
  return builder;
}

Object& AddHilt(Object& parent, const BladeSkin& skin) {
  Object& hilt = parent.AddChild(skin.name);
  hilt.Add<MeshRenderer>(CachedMesh(skin.name + " hilt", skin.hilt));
  return hilt;
}

}  // namespace dorvane::content
