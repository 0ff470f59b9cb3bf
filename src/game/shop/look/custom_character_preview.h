#pragma once

#include <string>

#include "game/prelude.h"

namespace dorvane {

/// The little hero on the worlds progress bar. He is copied afresh each time it is enabled.
class CustomCharacterPreView : public Component {
 public:
  /// Leaves the bar empty when there is no hero to copy.
  void InstantiateCharacterOnScene();
  void SetModel();
  void RemoveCharacterFromScene();
  /// Moves him to another level's mark.
  void SetParent(Object& parent);
  const Handle<Object>& CurrentCharacterModel() const { return _currentCharacterModel; }
  /// The copy's transform: the copy itself, or nothing.
  const Handle<Object>& CurrentCharacterTransform() const { return _currentCharacterModel; }

  Vec3 position{0};
  Vec3 characterRotation{0};
  Vec3 characterScale{1};
  std::string characterModelTag;

 private:
  void OnEnable() override;

  Handle<Object> _currentCharacterModel;
  Handle<Object> _parent;
};

}  // namespace dorvane
