/*
 * Eases an object up and down without end, and passes a skin's index to the blade builder.
 */
#include "game/shop/booth/booth_decorations.h"

#include "game/hero/blade_builder.h"

namespace dorvane {

Routine NativeShopCharacterAnimation::Float() {
  constexpr float Rise = 4, LegTime = 2;
  for (float direction = 1;; direction = -direction) {
    const Vec3 start = Owner().Position(), end = start + axis::Up * Rise * direction;
    for (float t = 0; t < 1; t += DeltaTime() / LegTime) {
      Owner().SetPosition(Lerp(start, end, Evaluate(_moveAnimationCurve, t)));
      co_await NextFrame();
    }
    // The last frame can stop short of the end. Landing on it exactly keeps the legs from
    // drifting: 0, 4, 0, 4.
    Owner().SetPosition(end);
  }
}

void NativeShopReceiver::UpdateBladeSkin(int index) {
  RequireObject("ScinObject").Require<BladeBuilder>().ExampleUpdateBlade(index, true);
}

}  // namespace dorvane
