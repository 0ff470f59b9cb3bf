/*
 * Dresses the hero by switching parts on and off, and remembers which of his two looks is on. A
 * selection event reaches ScriptableObjectReceiver, which finds the skin holder in the scene; the
 * holder brings the right look forward, and that look's controller shows the chosen part. Only
 * then is the look saved, and CustomGameState reads it back when it starts. The saved value names
 * the look, not its parts.
 */
#include "game/shop/look/hero_look.h"

#include "engine/storage/preferences.h"
#include "game/layers.h"

namespace dorvane {
namespace {

void SaveLook(CustomGameState::Look look) {
  Use<Preferences>().SetInt(CustomGameState::CurrentSkinPrefs, look);
}

}  // namespace

void PlayerSkinController::UpdatePlayerSkin(const Parts& parts) {
  for (const Handle<Object>& part : parts) part->SetActive(false);
}

void PlayerSkinController::ShowOnly(const Parts& parts, int index) {
  // A bad index throws here, before any part is hidden, so the parts stay as they were.
  const Handle<Object>& chosen = parts.at(index);
  UpdatePlayerSkin(parts);
  chosen->SetActive(true);
}

void CustomGameState::OnStart() {
  EnableTargetSkin(Use<Preferences>().GetInt(CurrentSkinPrefs, DefaultLook));
}

// Switches the named look on but leaves the other as it is; BringForward is what swaps them.
void CustomGameState::EnableTargetSkin(int index) {
  if (index == DefaultLook) EnableDefaultController(true);
  if (index == ExclusiveLook) EnableExclusiveController(true);
}

// Makes this the only look switched on, then returns its controller so that the caller can choose
// a part. Throws when the look's object has no controller, by which time the swap has been made.
PlayerSkinController& CustomGameState::BringForward(Look look) {
  EnableDefaultController(look == DefaultLook);
  EnableExclusiveController(look == ExclusiveLook);
  const auto controller =
      (look == DefaultLook ? defaultPlayerSkin : exclusivePlayerSkin)->Get<PlayerSkinController>();
  if (!controller) throw std::invalid_argument("modelController");
  return *controller;
}

void CustomGameState::ChangeChildLayout() {
  // The enum values serve as child indices here, so the default look must be child 0 and the
  // exclusive one child 1.
  for (const int look : {DefaultLook, ExclusiveLook}) {
    for (Object* part : Owner().Child(look).Children()) part->SetLayer(layer::Interface);
  }
}

CustomGameState& ScriptableObjectReceiver::GetGameState() {
  return RequireObject(SkinControllerName).Require<CustomGameState>();
}

void ScriptableObjectReceiver::UpdatePlayerHatComponent(int index) {
  GetGameState().UpdatePlayerHatComponent(index);
  // Saved after the dressing, so an index that throws leaves the saved look unchanged.
  SaveLook(CustomGameState::DefaultLook);
}

void ScriptableObjectReceiver::UpdatePlayerHeadComponent(int index) {
  GetGameState().UpdatePlayerHeadComponent(index);
  SaveLook(CustomGameState::DefaultLook);
}

void ScriptableObjectReceiver::UpdatePlayerBodyComponent(int index) {
  GetGameState().UpdatePlayerBodyComponent(index);
  SaveLook(CustomGameState::DefaultLook);
}

void ScriptableObjectReceiver::UpdatePlayerExclusiveComponent(int index) {
  GetGameState().UpdatePlayerExclusiveComponent(index);
  SaveLook(CustomGameState::ExclusiveLook);
}

Object& CopyHeroLook(std::string_view tag, Object& parent) {
  // The copy is renamed, untagged and put on the interface's layer while dormant, and woken last,
  // so its components do not start under the hero's name and tag.
  Object& copy = RequireWithTag(tag).CopyDormant(parent).SetName("HeroPreview").SetTag(tag::Untagged);
  copy.Require<CustomGameState>().ChangeChildLayout();
  return copy.SetLocalPosition(Vec3{0}).SetLocalRotation(NoRotation).Wake();
}

}  // namespace dorvane
