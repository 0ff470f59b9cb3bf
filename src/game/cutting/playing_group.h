// Once the hero has landed past a group of cubes, a sticker says how well he cut it.
#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace dorvane {

class CutableObject;

class PlayingGroup : public Component {
 private:
  void OnStart() override;
  Routine Watch();
  int CutCount() const;

  std::vector<Handle<CutableObject>> _objects;
  int StartCount = 0;
  float LastX = -100000;
};

class emojiHandler final : public Component {
 public:
  /// The first sticker for more than 80 percent, otherwise the second.
  void SetEmoji(int current, int max);

  Handle<Animator> _anim;
  Handle<Object> _steck1, _steck2;
};

}  // namespace dorvane
