/*
 * Pops up praise, a random smiley and short-lived stars over the running game. Each kind reuses
 * objects that already exist by switching them on and off, so an object's active flag also tells
 * SetStar which star is free.
 */
#include "game/screens/screen_note.h"

namespace dorvane {
namespace {

constexpr float StarTime = 2;

}  // namespace

void ScreenNote::ShowNote(const Handle<Object>& note) {
  for (Object* child : _noteHolder->Children()) child->SetActive(child == note.Peek());
  const Handle<Object> chosen = Use<Random>().Pick(_smiles);
  for (const auto& smile : _smiles) smile->SetActive(smile == chosen);
  _smileAnimator->SetTrigger(PlayTrigger);
  _noteAnimator->SetTrigger(PlayTrigger);
}

void ScreenNote::SetStar() {
  const auto star =
      std::ranges::find_if(_starObjects, [](const auto& object) { return !object->IsActive(); });
  // With every star showing, or this object off, the request is dropped, not queued.
  if (star == _starObjects.end() || !Owner().IsActive()) return;
  (*star)->SetActive(true);
  After(Seconds(StarTime), [shown = *star] { shown->SetActive(false); });
}

void ScreenNote::OnDisable() {
  // Their timers have stopped, and they must not be there for good after a continue.
  for (const auto& star : _starObjects) {
    if (star) star->SetActive(false);
  }
}

}  // namespace dorvane
