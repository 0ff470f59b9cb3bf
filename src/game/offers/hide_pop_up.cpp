#include "game/offers/hide_pop_up.h"

#include "engine/animation/animator.h"
#include "game/screens/dark_background.h"
#include "game/screens/screen_state.h"

namespace dorvane {
namespace {

/// The first active dimming in the parent's part of the tree, the parent itself first.
Handle<DarkBackground> DimmingAround(const Object& popUp) {
  const Handle<Object> parent = popUp.Parent();
  if (!parent) return {};
  const auto active = parent->GetAllInChildren<DarkBackground>();
  return active.empty() ? Handle<DarkBackground>() : active.front();
}

}  // namespace

void HidePopUp::Hide() {
  if (const auto animator = Owner().Get<Animator>()) animator->Restart();
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    Object& child = Owner().Child(index);
    if (!child.Get<ScreenStatePreset>()) child.SetActive(false);
  }
  if (const auto dimming = DimmingAround(Owner())) dimming->Disappear();
  hideEvent.Raise();
  Owner().SetActive(false);
}

}  // namespace dorvane
