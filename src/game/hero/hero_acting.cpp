/*
 * Every late frame this turns the distance the hero's body has moved into a velocity, picks a mood
 * from it, and shapes the lean, squash and hop of its own object from both. The mood is left in
 * the Puppet, where the limbs read it.
 */
#include "game/hero/hero_acting.h"

#include "game/hero/control.h"

namespace dorvane {
namespace {

constexpr float Moving = 8;

}  // namespace

Mood HeroActing::ChooseMood(Vec3 velocity) const {
  if (hero->_isGrowing) return Mood::Balance;
  if (glm::length(velocity) > Moving || hero->HasFailed()) return Mood::Flail;
  return hero->_finished ? Mood::Cheer : Mood::Idle;
}

void HeroActing::OnLateFrame() {
  // Besides avoiding a division by zero, leaving here keeps the old position, so the next running
  // frame measures the whole move.
  if (DeltaTime() == 0) return;
  const Object& body = hero->Owner();
  const Vec3 position = body.Position();
  const Vec3 velocity = (position - std::exchange(_lastPosition, position)) / DeltaTime();
  const Mood mood = Owner().Require<Puppet>().mood = ChooseMood(velocity);

  const bool knockedAway = std::abs(position.z) > 1 && mood == Mood::Flail && !hero->_finished;
  // Knocked away, he spins 12 degrees further each frame. Otherwise he eases a fifth of the way to
  // his goal: moving at x 40 gives -14 degrees.
  _lean = knockedAway ? _lean + 12 : Lerp(_lean, std::clamp(-velocity.x * 0.35f, -25.0f, 25.0f), 0.2f);

  const float fallBefore = std::exchange(_fallSpeed, -velocity.y);
  const bool landed = fallBefore > Moving * 2 && _fallSpeed < Moving;
  _squash = landed ? 0.28f : _squash * 0.82f;

  const float time = static_cast<float>(Use<Clock>().Time());
  const float breath = 0.015f * std::sin(time * Pi);
  const float hop = mood == Mood::Cheer ? std::abs(std::sin(time * 2.6f * Pi)) * 1.2f : 0;
  // While he rides the blade down, his origin sinks to ground level; his feet must not go below it.
  const float uprightness = std::max(body.Up().y, 0.0f);
  Owner().SetPosition(position + Vec3{0, hop - Control::StandingHeight * uprightness, 0});
  Owner()
      .SetRotation(Euler(0, 0, _lean))
      .SetLocalScale({1 + _squash / 2, 1 - _squash + breath, 1 + _squash / 2});
}

}  // namespace dorvane
