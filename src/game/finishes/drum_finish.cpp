/*
 * Turns the camera to the drum as the hero or his blade comes near, hangs both on the drum and
 * pays for the part of the skin where he is. Strike reads his position at the moment of the call,
 * so he must have come to rest on the drum by then.
 */
#include "game/finishes/drum_finish.h"

#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void DrumFinishTrigger::OnTriggerEnter(Collider& other) {
  if (!IsHeroOrBlade(other)) return;
  ToolsFinder::Find().GetCameraHolder().SetDrumCameraPosition();
  Owner().Require<Collider>().SetEnabled(false);
}

void DrumFinishTrigger::DisactiveHero() { StopHero().StopAllRoutines(); }

void DrumFinishTrigger::SetDrumAsStickParent() {
  Handle<Object> nearest;
  // Only a piece nearer than 1000 is taken. With none in range, just the hero's root goes under
  // the drum.
  float best = 1000;
  for (const auto& piece : FindAllWithTag("BladeBuilder")) {
    const float distance = Distance(piece->Position(), _drumObj->Position());
    if (distance >= best) continue;
    best = distance;
    nearest = piece;
  }
  if (nearest) nearest->SetParent(_drumObj);
  // A blade still loose would fall on, and take the hero from under the piece that has stuck.
  Stick& stick = *Stick::Instance;
  stick.DisactiveAnchor();
  stick.SetForceStatic(true);
  stick.ChangeRigidbodyKinematic(true);
  stick.Hero->Owner().Root().SetParent(_drumObj);
}

const DrumSkin::Prize& DrumSkin::PrizeAt(Vec3 place) const {
  // In the drum's own space its turn no longer matters. A local place of (3, 0, 4) is 5 from the
  // axis, and so a bull's-eye for any radius above 5.
  const Vec3 local = Owner().ToLocal(place);
  if (std::hypot(local.x, local.z) < bullsEyeRadius) return bullsEye;
  // The marks turn with the drum, so world distances will do here. There must be at least one
  // sector, since the result is dereferenced unchecked.
  return *std::ranges::min_element(
      sectors, {}, [&](const Prize& sector) { return Distance(sector.mark->Position(), place); });
}

void DrumSkin::Strike() {
  const Prize& prize = PrizeAt(ToolsFinder::Find().GetHeroTransform().Position());
  ShakeCamera();
  struck.Raise(prize);
  After(Seconds(2), [reward = prize.reward] { WinLevel(reward); });
}

}  // namespace dorvane
