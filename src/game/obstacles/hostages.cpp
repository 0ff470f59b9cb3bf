/*
 * Puts a hostage into the cage and carries him from capture to celebration. HostageCreator spawns
 * him when the level's world has been initialised, and on his start he registers with the cage
 * above him. From then on the cage's animation is in control: its events first release him, then
 * start his celebration.
 */
#include "game/obstacles/hostages.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/levels/world_chose.h"
#include "game/missions/missions_container.h"
#include "game/screens/screen_note.h"

namespace dorvane {

namespace {

void PlayHostageSound(HostagesSoundController::Sound sound) {
  RequireWithTag(HostageMono::SoundController).Require<HostagesSoundController>().PlaySound(sound, 0.5f);
}

}  // namespace

void CageAnimationEventMono::PlayOpening() { PlayHostageSound(HostagesSoundController::CageOpened); }

void CageAnimationEventMono::StartAnimation() {
  // The handle stays empty until a hostage registers, so an empty cage can play its animation too.
  if (_hostage) _hostage->Release();
}

void CageAnimationEventMono::FinishAnimation() {
  if (_hostage) _hostage->StartAnimation();
}

void HostageMono::OnStart() {
  Owner().Rotate({0, Use<Random>().Range(0.0f, 20.0f), 0});
  // The search starts at the parent, so a hostage has to be spawned somewhere beneath a cage.
  Owner().Parent()->GetInParents<CageAnimationEvent>()->SetHostage(*this);
}

void HostageMono::Release() {
  // The panel is away when the level has ended meanwhile.
  if (const auto notes = FindObject(ScreenNoteObjectName)) notes->Require<ScreenNote>().SetRescuedNote();
  PlayHostageSound(HostagesSoundController::Release);
  MissionsContainerMono::MissionsForDayContainerInstance->SetValue(HostagesSaved, 1);
}

void HostageMono::StartAnimation() {
  Owner().GetInChildren<ParticleSystem>()->Play();
  StartRoutine(Celebrate());
}

Routine HostageMono::Celebrate() {
  // Never finishes by itself. Each second it draws 0 or 1, and the same value may come twice
  // running.
  for (;;) {
    Owner().Require<Animator>().SetInteger(HostageRelease, Use<Random>().Range(0, 2));
    co_await Seconds(1);
  }
}

void HostageCreator::OnCreate() {
  // The blueprint comes with the event, so nothing can be spawned before it is raised.
  RequireObject(GameManagerName)
      .Require<WorldChose>()
      .InitializeCompleted.Subscribe(*this, &HostageCreator::HostageCreation);
}

void HostageCreator::HostageCreation(const Blueprint& hostage) {
  // Spawned as a child of this spot, which is what lets HostageMono find the cage through its
  // parent.
  Object::Spawn("Hostage", Owner(), hostage).SetLocalRotation(_quaternionRotate);
}

}  // namespace dorvane
