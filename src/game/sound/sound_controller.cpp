/*
 * Plays each sound on an idle audio player of this object, so that a new sound does not change the
 * pitch or volume of one still playing.
 */
#include "game/sound/sound_controller.h"

#include "engine/device/device.h"

namespace dorvane {

void SoundController::CrystalSound(bool haptic) {
  const float pitch = _variety.Range(1.0f, 1.5f);
  PlayOneShot(_variety.Pick(crystalSound), pitch, 0.5f);
  if (haptic && _baseWrapper->GetHapticSettings()) Use<Device>().GetHaptics().Play(HapticPreset::Selection);
}

void SoundController::PlayOneShot(const AudioClip& clip, float pitch, float volume) {
  if (_baseWrapper->GetSoundSettings()) FreePlayer().SetPitch(pitch).SetVolume(volume).PlayOneShot(clip);
}

AudioPlayer& SoundController::FreePlayer() {
  for (const Handle<AudioPlayer>& player : Owner().GetAll<AudioPlayer>()) {
    if (!player->IsPlaying()) return *player;
  }
  // Reached when all players are busy, and also when the object has none yet.
  return Owner().Add<AudioPlayer>();
}

}  // namespace dorvane
