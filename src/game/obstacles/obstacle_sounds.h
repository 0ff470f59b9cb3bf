// The obstacles' sound player, and the relays through which their animations reach it.
#pragma once

#include "game/sound/sound_players.h"

namespace dorvane {

class InteractiveObstacleSound : public ClipListPlayer {
 public:
  enum Sound {
    ButtonPush,
    Fireworks,
    Wick,
    ElevatorMove,
    CannonShot,
    CauldronDown,
    PetardFlew,
    FallAnvil,
    RocketLaunch
  };
  static constexpr float DefaultVolume = 0.25f;

  /// The one on the object tagged "SoundController".
  static InteractiveObstacleSound& Find();

  /// At the default volume, whatever is asked.
  void PlaySound(int sound, float volume = 0.5f) override;
  /// At the volume asked. Throws for a delay that is not above 0.
  void PlaySound(int sound, float volume, float delay);
  Routine PlaySoundDelay(int sound, float volume, float delaySeconds);

  AudioClip buttonPush, fireworks, wick, elevatorMove, cannonShot, cauldronDown, petardFlew, fallAnvil,
      rocketLaunch;

 private:
  std::vector<AudioClip> Clips() const override;
};

class ObstacleSoundRelay : public Component {
 protected:
  using enum InteractiveObstacleSound::Sound;
  static void Play(InteractiveObstacleSound::Sound sound) {
    InteractiveObstacleSound::Find().PlaySound(sound);
  }
};

class GasBottleSound : public ObstacleSoundRelay {
 public:
  void PlaySound() { Play(RocketLaunch); }
  void PlayShot() { Play(CannonShot); }
};

class FireWorkSound : public ObstacleSoundRelay {
 public:
  void PlayWick() { Play(Wick); }
  void PlayFireworks() { Play(Fireworks); }
  void PlayFireworksStartFlew() { Play(PetardFlew); }
  void PlayFireworksLaunch() { Play(RocketLaunch); }
};

class CanonShotSound : public ObstacleSoundRelay {
 public:
  void PlaySound() { Play(CannonShot); }
};

}  // namespace dorvane
