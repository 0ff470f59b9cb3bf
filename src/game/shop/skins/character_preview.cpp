/*
 * Keeps a single copy of the hero on the stand, taking the former one away before making the next,
 * and turns the stand under a dragging finger.
 */
#include "game/shop/skins/character_preview.h"

#include "engine/animation/animator.h"
#include "game/shop/look/hero_look.h"

namespace dorvane {

void StoreCharacterPreView::InstantiateCharacterOnScene() {
  RemoveCharacterFromScene();
  _currentCharacterModel = CopyHeroLook(characterModelTag, *pointSpawn);
  _currentCharacterModel->SetLocalScale(characterScale)
      .SetRotation(characterRotation)
      .Add<Animator>(characterBounceMotion);
}

void StoreCharacterPreView::RemoveCharacterFromScene() {
  // Empties the handle as it takes the model, so a second call, or one before any copy exists,
  // does nothing.
  if (const Handle<Object> model = std::exchange(_currentCharacterModel, {}))
    model->SetActive(false).Destroy();
}

void CharacterShopRotate::OnDrag(const PointerEvent& event) {
  const float moved = event.position.x - std::exchange(_lastX, event.position.x);
  // A purely vertical move has sign 0 and turns nothing.
  Owner().Require<StoreCharacterPreView>().pointSpawn->Rotate({0, -glm::sign(moved) * speedRotate, 0});
}

}  // namespace dorvane
