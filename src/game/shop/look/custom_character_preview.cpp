/*
 * Keeps at most one copy of the hero's look and places it by the component's own position,
 * rotation and scale. Enabling replaces the copy and then places it, while SetParent only moves
 * the copy that is there.
 */
#include "game/shop/look/custom_character_preview.h"

#include "game/shop/look/hero_look.h"

namespace dorvane {

void CustomCharacterPreView::OnEnable() {
  InstantiateCharacterOnScene();
  SetModel();
}

void CustomCharacterPreView::InstantiateCharacterOnScene() {
  RemoveCharacterFromScene();
  // CopyHeroLook requires a tagged object, so its absence is checked first. The old copy is
  // already gone by then.
  if (!FindWithTag(characterModelTag)) return;
  _currentCharacterModel = CopyHeroLook(characterModelTag, _parent ? *_parent : Owner());
}

void CustomCharacterPreView::SetModel() {
  const Handle<Object>& transform = CurrentCharacterTransform();
  if (!transform) return;
  if (_parent) transform->SetParent(_parent, Keep::LocalPlace);
  transform->SetLocalPosition(position).SetLocalScale(characterScale).SetRotation(Euler(characterRotation));
}

void CustomCharacterPreView::RemoveCharacterFromScene() {
  // The exchange empties the member before the model is destroyed, so a second call finds nothing
  // to remove.
  if (const Handle<Object> model = std::exchange(_currentCharacterModel, {}))
    model->SetActive(false).Destroy();
}

void CustomCharacterPreView::SetParent(Object& parent) {
  _parent = parent;
  SetModel();
}

}  // namespace dorvane
