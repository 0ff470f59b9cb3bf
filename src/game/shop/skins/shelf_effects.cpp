/*
 * Moves the shelves' colours, cells, scroll position and shaking along in coroutines that resume
 * each frame or after a short delay. The scroll bar remembers the last shelf it saw and fades only
 * when the exclusive shelf is entered or left. The shake removes its own component when it ends.
 */
#include "game/shop/skins/shelf_effects.h"

#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"
#include "game/shop/skins/store_data.h"

namespace dorvane {

void CharacterShopScrollBar::ChangeColor() {
  const int index = SkinShop::SavedShelf();
  const bool isVip = index == VipColorIndex;
  // The index is stored even when nothing fades, so OnDisable paints for the latest shelf. Going
  // from shelf 0 to 2 stops at the return below; going from 2 to 3 fades.
  const bool wasVip = std::exchange(_lastIndex, index) == VipColorIndex;
  if (isVip == wasVip) return;
  StopAllRoutines();
  StartRoutine(isVip ? ChangeSimpleColorToVipWait() : ChangeVipColorToSimpleWait());
}

/// Closing the shop must not leave a fade half done.
void CharacterShopScrollBar::OnDisable() {
  if (background && handle) Paint(_lastIndex == VipColorIndex);
}

Routine CharacterShopScrollBar::Fade(float fromVip, float toVip) {
  for (float t = 0; t < 1;) {
    // Time is added before painting, so the last pass paints at a t of 1 or more; at a speed of
    // 1.25 a fade takes about 0.8 seconds.
    t += DeltaTime() * Speed;
    Paint(Lerp(fromVip, toVip, t));
    co_await NextFrame();
  }
}

void CharacterShopScrollBar::Paint(float vip) {
  background->color = Lerp(simpleBackgroundColor, vipBackgroundColor, vip);
  handle->color = Lerp(simpleHandle, vipHandleColor, vip);
}

void ChangeBackgroundStyle::ChangeBackgroundSprite(int index) {
  if (index != Blue && index != Gold) return;
  blueBackgroundGameObject->Require<Animator>().SetBool(BlueParameter, index == Blue);
  shadowGameObject->Require<Image>().sprite = index == Blue ? blueShadow : goldShadow;
}

Routine ContentViewMonoBehaviour::OpenProductsAnimation() {
  // The cells' animators are enabled after the shelf.
  co_await EndOfFrame();
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    Owner().Child(index).Require<Animator>().SetTrigger(OpenShopTrigger);
    co_await Seconds(0.06);
  }
}

Routine ScrollData::ChangeScrollPositionCoroutine(float newNormalizedPosition) {
  constexpr float Speed = 3;
  ScrollView& view = Owner().Require<ScrollView>();
  const float start = view.Position();
  for (float t = 0; t < 1; t += DeltaTime() * Speed) {
    view.SetPosition(Lerp(start, newNormalizedPosition, t));
    co_await NextFrame();
  }
  // The loop stops without painting t = 1, so the exact target is set here.
  view.SetPosition(newNormalizedPosition);
}

Routine ShakeEffect::Shake(float duration, float magnitude) {
  constexpr float Widest = 10.35f;
  _rest = Owner().LocalRotation();
  const Vec3 angles = EulerAngles(_rest);
  Random jitter;
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
    Owner().SetLocalRotation(Euler(angles.x, angles.y, jitter.Range(-Widest, Widest) * magnitude));
    co_await NextFrame();
  }
  // Disabling leads to OnDisable, which restores the rotation and destroys the component; hiding
  // the cell midway takes the same path.
  SetEnabled(false);
}

void ShakeEffect::OnDisable() {
  Owner().SetLocalRotation(_rest);
  Destroy();
}

}  // namespace dorvane
