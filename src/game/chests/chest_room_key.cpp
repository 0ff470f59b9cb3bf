/*
 * Awards the chest-room key when the player enters its trigger, then switches off the key object
 * and plays the effects. The pickup stores the current level, and OnStart compares against it to
 * remove a key already taken.
 */
#include "game/chests/chest_room_key.h"

#include "game/hero/stick.h"
#include "game/missions/missions_container.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float BackgroundTime = 2;

}  // namespace

void ChestRoomKey::OnStart() {
  // With 7 stored, the key is gone on levels up to 7 and present on 8.
  if (_baseWrapper->GetInt(PickedUpLevelKey, 0) >= _baseWrapper->GetCurrentLevel()) Owner().Destroy();
}

void ChestRoomKey::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so another collider cannot use up the flag.
  if (!other.HasTag(tag::Player) || std::exchange(_pickedUp, true)) return;
  MissionsContainerMono::MissionsForDayContainerInstance->SetValue(CollectedKeys, 1);
  _baseWrapper->SetInt(PickedUpLevelKey, _baseWrapper->GetCurrentLevel());
  _scenManager->AddChestRoomKey();

  Owner().SetTag(tag::Untagged);
  _hero->SetDrag(65);
  _keyObject->SetActive(false);
  _bacgroundAniamtion->SetActive(true);
  After(Seconds(BackgroundTime), [this] { _bacgroundAniamtion->SetActive(false); });
  _particle->Play();
  ToolsFinder::Find().GetSoundController().PlayKeySound();
}

}  // namespace dorvane
