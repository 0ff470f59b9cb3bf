// The look of a blade: pieces of the chosen skin, stacked from its point up, so that a longer blade shows
// more of them instead of a stretched one.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace dorvane {

class BladeBuilder : public Component {
 public:
  static constexpr float BladeZScale = 2.061771f;
  static constexpr float BladeXScale = 0.40591f;
  static constexpr const char* SkinPreference = "BladeSet";

  void UpdateBladeSize(bool isBreake, bool updateForShop);
  void ClearAll();
  void UpdateScin(int num);
  void ExampleUpdateBlade(int targetIndex, bool updateForShop);

  /// Its local height scale is the blade's length.
  Handle<Object> _bladeTransform;
  /// By skin: the piece that is stacked, and the first piece with the height at which it sits. Shared with
  /// every copy: a blade left behind is a copy, and never changes them.
  std::shared_ptr<const std::vector<Blueprint>> _bladeBase, _bladePicks;
  std::shared_ptr<const std::vector<float>> _picksHeight, _bladesHeight;

 private:
  void OnEnable() override;
  void OnStart() override { Owner().SetTag("BladeBuilder"); }
  void Select(int skin);
  void Stack(const Blueprint& piece, float height, float heightScale);
  void ScaleLast(float heightScale);

  std::vector<Handle<Object>> _stairs;
  float _bladeHeight = 0;
  float _lastBladeSize = 0;
  std::size_t _presetNum = 1;
};

}  // namespace dorvane
