// The small sound players of single features. None consults the sound setting: the listener volume mutes
// them.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"
#include "game/prelude.h"

namespace dorvane {

class ISoundController {
 public:
  virtual ~ISoundController() = default;
  /// Plays clip number `sound` of the player's own list once.
  virtual void PlaySound(int sound, float volume) = 0;
};

/// An ISoundController on the audio player of its own object. A subclass only lists its clips.
class ClipListPlayer : public Component, public ISoundController {
 public:
  /// Throws for a number outside the list.
  void PlaySound(int sound, float volume) override {
    Owner().GetOrAdd<AudioPlayer>().SetPitch(1).SetVolume(volume).PlayOneShot(Clips().at(sound));
  }

 private:
  virtual std::vector<AudioClip> Clips() const = 0;
};

class CrystalSoundController : public ClipListPlayer {
 public:
  enum Sound { Crumbled, Fly };

  /// The one created last.
  static inline Handle<CrystalSoundController> Instance;

  AudioClip crumbled, fly;

 private:
  void OnCreate() override { Instance = this; }
  std::vector<AudioClip> Clips() const override { return {crumbled, fly}; }
};

/// Plays its clip each time its object is enabled.
class TimerSoundController : public Component {
 public:
  AudioClip timer;

 private:
  void OnEnable() override { Owner().Require<AudioPlayer>().PlayOneShot(timer); }
};

/// Sets the listener volume from the saved sound setting.
class AudioListenerController : public Component {
 private:
  void OnStart() override;
};

}  // namespace dorvane
