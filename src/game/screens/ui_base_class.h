#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace dorvane {

/// An element that leaves with its "Hide" animation when it has one.
class UIBaseClass : public Component {
 public:
  static constexpr char HideAnimatorTrigger[] = "Hide";
  static constexpr float HideTime = 0.2f;

  bool CheckAnimatorTrigger(std::string_view TriggerName, const Handle<Animator>& ObjectAnimator) const;
  void Hide();
};

}  // namespace dorvane
