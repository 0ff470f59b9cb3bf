// The sounds of the chest box and of the chest room, and the hooks by which the chests' animations play them.
#pragma once

#include "game/sound/sound_players.h"

namespace dorvane {

class ChestBoxSoundController : public ClipListPlayer {
 public:
  AudioClip key, openChest, fallChest, flash;

 private:
  std::vector<AudioClip> Clips() const override { return {key, openChest, fallChest, flash}; }
};

class ChestRoomSoundController : public ClipListPlayer {
 public:
  enum class Sound { Key, OpenChest, ShowPanel, Flash, ShowSmallChest };

  AudioClip key, openChest, showPanel, flash, ShowSmallChest;

 private:
  std::vector<AudioClip> Clips() const override { return {key, openChest, showPanel, flash, ShowSmallChest}; }
};

/// Plays on the nearest sound player above it. Both players number their clips alike.
class ChestSoundEvents : public Component {
 public:
  static constexpr float Volume = 0.5f;

  void PlayKey() { Play(Sound::Key); }
  void PlayChestOpen() { Play(Sound::OpenChest); }
  void PlayChestFall() { Play(Sound::ShowPanel); }
  void PlayFlash() { Play(Sound::Flash); }

 protected:
  using Sound = ChestRoomSoundController::Sound;
  void Play(Sound sound) {
    Owner().Parent()->GetInParents<ISoundController>()->PlaySound(static_cast<int>(sound), Volume);
  }
};

class ChestBoxSoundEvents : public ChestSoundEvents {};

class ChestRoomSoundEvents : public ChestSoundEvents {
 public:
  void PlayShowSmallChest() { Play(Sound::ShowSmallChest); }
};

}  // namespace dorvane
