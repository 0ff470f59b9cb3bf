#include "game/hero/swing_focus.h"

#include "game/hero/control.h"

namespace dorvane {
namespace {

/// How far ahead of the focus the hero may get and still be in view.
constexpr float LongestLead = 46;
/// Of the way from the blade's base to the hero.
constexpr float SwingShare = 0.2f;
/// A spring that settles in about half a second without overshooting.
constexpr float Stiffness = 9;

}  // namespace

void SwingFocus::OnFrame() {
  const Vec3 position = hero->Owner().Position();
  const bool carried = hero->Owner().Parent() == hero->_growingStick;
  const float goal = carried ? Lerp(hero->StickParent->Position().x, position.x, SwingShare) : position.x;

  float x = Owner().Position().x;
  _speed += ((goal - x) * Stiffness - _speed * 2) * Stiffness * DeltaTime();
  x = std::max(x + _speed * DeltaTime(), position.x - LongestLead);
  Owner().SetPosition({x, position.y, position.z});
}

}  // namespace dorvane
