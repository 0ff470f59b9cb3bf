/*
 * Carries out what finishes bind to their events, by reaching into state that the whole level
 * shares: the hero through Control::Instance, the camera and the sound through ToolsFinder.
 * Nothing is remembered here between calls, but order matters for the camera: Watch sends it to
 * the drum point, which SetView is expected to have placed.
 */
#include "content/finishes/cues.h"

#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content::cue {

void Sound(const AudioClip& clip) { ToolsFinder::Find().GetSoundController().PlayOneShot(clip, 1, 0.5f); }

void SoundAt(Object& source, AudioClip clip) {
  constexpr float Earshot = 110;
  if (Distance(source.Position(), Control::Instance->Owner().Position()) < Earshot) Sound(clip);
}

void SetView(const Vantage& view) { view.Place(*ToolsFinder::Find().GetCameraHolder()._drumFinishPoint); }

void Watch(Object& focus) {
  CamMove& camera = ToolsFinder::Find().GetCameraHolder();
  camera.SetTarget(focus);
  camera.SetSpeed(0.07f);
  camera.SetDrumCameraPosition();
}

void Cheer(Object& owner) {
  Control::Instance->_finished = true;
  Control::Instance->CanTapToGrow = false;
  DisarmFailZone(owner);
}

void FreeHero(Object&) { Control::Instance->FreeIt(); }

void DisarmFailZone(Object&) {
  // A level without a fail zone is let through, and a repeated call changes nothing.
  if (const auto zone = FindWithTag(tag::Fail)) zone->SetActive(false);
}

void WeighBlade(Object&, float mass) { Control::Instance->StickParent->Require<Body>().mass = mass; }

void SetGravity(Object&, float pull) { Use<Physics>().gravity = axis::Down * pull; }

}  // namespace dorvane::content::cue
