/*
 * Keeps a stack of pieces in step with the blade's length. UpdateBladeSize adds pieces while the
 * stack falls short, and in between only scales the last one. It never takes a piece away, so a
 * shorter blade or another skin needs ClearAll first. The skin index picks from all four tables
 * and is kept in Preferences.
 */
#include "game/hero/blade_builder.h"

#include "engine/storage/preferences.h"

namespace dorvane {

void BladeBuilder::OnEnable() {
  _presetNum = static_cast<std::size_t>(Use<Preferences>().GetIndex(SkinPreference, _bladeBase->size()));
}

void BladeBuilder::UpdateBladeSize(bool isBreake, bool updateForShop) {
  constexpr float Unchanged = 0.01f, Stub = 0.7f, NewPiece = 0.1f;
  const float pieceHeight = _bladesHeight->at(_presetNum);
  const float size = _bladeTransform->LocalScale().y + pieceHeight;
  if (std::abs(size - std::exchange(_lastBladeSize, size)) < Unchanged && !updateForShop) return;

  if (_stairs.empty()) {
    if (size <= Stub && isBreake) return;
    _bladeHeight = _picksHeight->at(_presetNum);
    Stack(_bladePicks->at(_presetNum), _bladeHeight, 1);
  }
  // With a piece height of 1, a pick height of 0 and a length of 2.5, size is 3.5: bases are
  // stacked at 0 and 2, and the loop stops at height 3. At size 3.7 the last is scaled to 0.7.
  // Piece heights must be above zero, or the loop could not end.
  const auto isShort = [&] { return _bladeHeight < std::trunc(size) || _stairs.size() == 1; };
  if (!isShort()) ScaleLast(std::max(size - _bladeHeight, 0.0f));
  while (isShort()) {
    ScaleLast(1);
    Stack(_bladeBase->at(_presetNum), _bladeHeight, NewPiece);
    _bladeHeight = pieceHeight * static_cast<float>(_stairs.size());
  }
}

void BladeBuilder::Stack(const Blueprint& piece, float height, float heightScale) {
  _stairs.emplace_back(Object::Spawn("Piece", Owner(), piece).SetLocalPosition({0, height, 0}));
  ScaleLast(heightScale);
}

void BladeBuilder::ScaleLast(float heightScale) {
  _stairs.back()->SetLocalScale({BladeXScale, heightScale, BladeZScale});
}

void BladeBuilder::ClearAll() {
  for (Object* piece : Owner().Children()) piece->Destroy();
  _stairs.clear();
  _bladeHeight = _lastBladeSize = 0;
}

void BladeBuilder::Select(int skin) {
  _presetNum = static_cast<std::size_t>(skin);
  Use<Preferences>().SetInt(SkinPreference, skin);
}

void BladeBuilder::UpdateScin(int num) { Select(num >= 0 && num < std::ssize(*_bladeBase) ? num : 0); }

void BladeBuilder::ExampleUpdateBlade(int targetIndex, bool updateForShop) {
  ClearAll();
  Select(targetIndex);
  UpdateBladeSize(false, updateForShop);
}

}  // namespace dorvane
