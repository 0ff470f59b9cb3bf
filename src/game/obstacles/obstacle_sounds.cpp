/*
 * Plays obstacle sounds at once or after a delay, through the one player found by its tag.
 */
#include "game/obstacles/obstacle_sounds.h"

namespace dorvane {

InteractiveObstacleSound& InteractiveObstacleSound::Find() {
  return RequireWithTag("SoundController").Require<InteractiveObstacleSound>();
}

std::vector<AudioClip> InteractiveObstacleSound::Clips() const {
  // Keep this in the order of the Sound enum: CauldronDown is 5, and cauldronDown stands at index
  // 5.
  return {buttonPush,   fireworks,  wick,      elevatorMove, cannonShot,
          cauldronDown, petardFlew, fallAnvil, rocketLaunch};
}

void InteractiveObstacleSound::PlaySound(int sound, float /*volume*/) {
  ClipListPlayer::PlaySound(sound, DefaultVolume);
}

void InteractiveObstacleSound::PlaySound(int sound, float volume, float delay) {
  // Checked before the routine starts, so the caller gets the exception at once.
  if (delay <= 0) throw std::out_of_range("delay");
  StartRoutine(PlaySoundDelay(sound, volume, delay));
}

Routine InteractiveObstacleSound::PlaySoundDelay(int sound, float volume, float delaySeconds) {
  co_await Seconds(delaySeconds);
  ClipListPlayer::PlaySound(sound, volume);
}

}  // namespace dorvane
