/*
 * Hides an element through its animation if the object is active and its animator has the trigger,
 * or else at once.
 */
#include "game/screens/ui_base_class.h"

namespace dorvane {

bool UIBaseClass::CheckAnimatorTrigger(std::string_view TriggerName,
                                       const Handle<Animator>& ObjectAnimator) const {
  return Owner().IsActive() && ObjectAnimator && ObjectAnimator->HasParameter(TriggerName);
}

void UIBaseClass::Hide() {
  const Handle<Animator> animator = Owner().Get<Animator>();
  if (!CheckAnimatorTrigger(HideAnimatorTrigger, animator)) {
    Owner().SetActive(false);
    return;
  }
  animator->SetTrigger(HideAnimatorTrigger);
  // Real time lets the element go even while game time stands still.
  After(RealSeconds(HideTime), [this] { Owner().SetActive(false); });
}

}  // namespace dorvane
