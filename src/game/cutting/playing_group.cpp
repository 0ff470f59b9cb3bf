/*
 * Collects a group's cubes at the start, then polls until the hero is beyond the furthest one, on
 * the floor and no longer kinematic. Only then are the missing cubes counted and the result handed
 * to the sticker, once per group.
 */
#include "game/cutting/playing_group.h"

#include "game/cutting/cutable_object.h"
#include "game/hero/control.h"
#include "game/utilities/tree_walks.h"

namespace dorvane {

void PlayingGroup::OnStart() {
  _objects = FinderDeepChildren::FindDeepChild<CutableObject>(Owner());
  StartCount = static_cast<int>(_objects.size());
  for (const auto& cube : _objects) LastX = std::max(LastX, cube->Owner().Position().x);
  StartRoutine(Watch());
}

Routine PlayingGroup::Watch() {
  constexpr float Pause = 0.3f;
  const Handle<Control> hero = Control::Instance;
  while (hero->Owner().Position().x < LastX || !hero->_floored) co_await Seconds(Pause);
  while (hero->Owner().Require<Body>().IsKinematic()) co_await Seconds(Pause);
  FindComponent<emojiHandler>()->SetEmoji(CutCount(), StartCount);
}

/// A cut cube leaves the group at once, and may be back in the pool by now.
int PlayingGroup::CutCount() const {
  // Counted by absence: a cube is cut if its handle is empty or it now sits outside this object.
  return static_cast<int>(std::ranges::count_if(_objects, [this](const Handle<CutableObject>& cube) {
    return !cube || !cube->Owner().IsWithin(Owner());
  }));
}

void emojiHandler::SetEmoji(int current, int max) {
  // Whole numbers avoid rounding. Of 5 cubes, 4 give 400 against 400, which is not enough, and 5
  // give 500.
  const bool wellCut = max > 0 && current * 100 > 80 * max;
  _steck1->SetActive(wellCut);
  _steck2->SetActive(!wellCut);
  _anim->SetTrigger("SetSmile");
}

}  // namespace dorvane
