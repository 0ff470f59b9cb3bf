// One operation for each sound of play, at its fixed pitch and volume. Sounds overlap freely, and none plays
// while the sound setting is off.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class SoundController : public BaseScreenController {
 public:
  void PlayLevelFinishedSound() { PlayOneShot(levelFinishSound, 1, 0.25f); }
  void PlayReturnInGame() { PlayOneShot(returnInGameSound, 1, 0.25f); }
  void PlayLandingFinishSound() { PlayOneShot(finishLandingSound, 1, 0.3f); }
  void PlayFallOnPlatformSound() { PlayOneShot(_variety.Pick(fallOnPlatformSound), 1, 0.5f); }
  void PlayKeySound() { PlayOneShot(keySound, 1, 0.6f); }
  void PlayCristallSound() { PlayOneShot(cristallSound, 2, 0.3f); }
  void PlayLoseSound() { PlayOneShot(loseSound, 1, 0.5f); }
  void PlayDriveInSound() { PlayOneShot(driveInSound, 1.5f, 0.1f); }
  void BreakSound() { PlayOneShot(breakSound, 1, 0.4f); }
  void HostageSound() { PlayOneShot(hostageSound, 1, 0.4f); }
  /// With `haptic` it also taps, whatever the sound setting.
  void CrystalSound(bool haptic);
  void ButtonClick() { PlayOneShot(buttonClickSound, 1.5f, 0.7f); }

  void PlayOneShot(const AudioClip& clip, float pitch, float volume);

  AudioClip levelFinishSound, finishLandingSound, keySound, cristallSound, loseSound, driveInSound,
      breakSound, hostageSound, returnInGameSound, buttonClickSound;
  /// One of each is picked at random.
  std::vector<AudioClip> fallOnPlatformSound, crystalSound;

 private:
  /// The pool is the players on this object. It grows to as many as ever sounded together.
  AudioPlayer& FreePlayer();

  /// Not the game's source, so that the sound setting cannot change a game.
  Random _variety;
};

}  // namespace dorvane
