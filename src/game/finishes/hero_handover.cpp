/*
 * Holds the steps that the finishes share: telling the hero from his blade, stopping him and
 * paying out through the game manager. HeroZone and HeroSpot are built on them; the spot takes the
 * hero, carries him over in an arc and makes him its child.
 */
#include "game/finishes/hero_handover.h"

#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/levels/game_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

bool IsHero(const Collider& other) { return other.HasTag(tag::Player) && other.Owner().Get<Control>(); }

bool IsHeroOrBlade(const Collider& other) { return other.HasTag(tag::Player) || other.Owner().Get<Stick>(); }

Control& StopHero() {
  Control& hero = ToolsFinder::Find().GetHero();
  hero.CanTapToGrow = false;
  hero.SetEnabled(false);
  hero.ParticleCube2->SetActive(false);
  hero.Owner().Require<Body>().SetKinematic(true);
  return hero;
}

Control& TakeHero() {
  ToolsFinder::Find().GetHero().FreeIt();
  return StopHero();
}

void WinLevel(int reward) { ToolsFinder::Find().GetGameManager().FinalState(reward); }

void HideBackgroundNear(Vec3 place) {
  constexpr float Near = 150;
  for (Object* piece : RequireWithTag(tag::Background).Children()) {
    const Vec3 offset = piece->Position() - place;
    // Height is left out: a piece 90 off along x and 120 along z is at exactly 150, whatever its
    // height, and stays. Pieces with the Fail tag stay at any distance.
    if (std::hypot(offset.x, offset.z) < Near && !piece->HasTag(tag::Fail)) piece->SetActive(false);
  }
}

void HeroZone::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  // Off before the event is raised, so that nothing a listener does can set the zone off again.
  Owner().Require<Collider>().SetEnabled(false);
  entered.Raise();
}

Routine HeroSpot::Hop() {
  constexpr float Duration = 0.65f, Height = 9;
  const Vec3 standing{0, Control::StandingHeight, 0};
  const Handle<Object> hero = TakeHero().Owner();
  const Vec3 from = hero->Position();
  for (float share = 0; share < 1; share += DeltaTime() / Duration) {
    // A parabola, 0 at both ends and 9 half way. At a share of 0.25 it lifts him by 9 * 4 * 0.25 *
    // 0.75 = 6.75.
    const Vec3 lift = axis::Up * (Height * 4 * share * (1 - share));
    // The spot's position is read anew every frame, so the hop also ends rightly on a spot that
    // moves.
    hero->SetPosition(Lerp(from, Owner().Position() + standing, share) + lift);
    co_await NextFrame();
  }
  // The loop stops once the share reaches 1, without placing him there, so the last bit is done
  // here.
  hero->SetPosition(Owner().Position() + standing).SetParent(Owner());
  arrived.Raise();
}

}  // namespace dorvane
