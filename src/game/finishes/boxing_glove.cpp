/*
 * A routine without an end drives the glove's two animations, while its collider waits for the
 * hero. On a hit the collider goes off, the hero's body is given back to physics and pushed away,
 * and the reward is paid 0.7 seconds later.
 */
#include "game/finishes/boxing_glove.h"

#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"

namespace dorvane {

Routine BoxingGlove::HitTiming() {
  constexpr float FeintClearance = 0.5f, Never = 100;
  for (;;) {
    float untilHit = Use<Random>().Range(1.0f, 2.0f);
    float untilFeint = Use<Random>().Range(1.0f, 2.0f);
    while (untilHit > 0) {
      co_await PhysicsStep();
      untilHit -= DeltaTime();
      untilFeint -= DeltaTime();
      // With the hit due in 1.8 seconds and the feint in 1.2, the feint plays with 0.6 left. One
      // that comes due in the last 0.5 is dropped for this round.
      if (untilFeint <= 0 && untilHit > FeintClearance) {
        _gloveAnimator->SetTrigger(FakeHit);
        untilFeint = Never;
      }
    }
    _gloveAnimator->SetTrigger(Hit);
  }
}

void BoxingGlove::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  Owner().Require<SphereCollider>().SetEnabled(false);
  // Without his tag, no other glove takes him for the hero.
  auto& body = TakeHero().Owner().SetTag(tag::Untagged).Require<Body>();
  // TakeHero leaves the body kinematic, and such a body ignores forces, so this has to come before
  // the impulse.
  body.SetKinematic(false).freedom = {};
  body.AddForce(axis::Forward * -20.0f, ForceMode::Impulse);
  ShakeCamera();
  knockedOut.Raise();
  After(Seconds(0.7), [this] { WinLevel(_reward); });
}

}  // namespace dorvane
