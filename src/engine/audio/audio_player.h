// Plays one clip of its own, and any number of one-shots over it. It plays only while it is enabled on an
// active object, and falls silent when that ends.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioPlayer : public Component {
 public:
  AudioClip clip;
  bool playOnEnable = false;

  // A change reaches the player's own clip at once. A one-shot keeps what it began with.
  float Pitch() const { return _playback.pitch; }
  float Volume() const { return _playback.volume; }
  bool Loops() const { return _playback.loop; }
  AudioPlayer& SetPitch(float pitch) { return Apply({pitch, Volume(), Loops()}); }
  AudioPlayer& SetVolume(float volume) { return Apply({Pitch(), volume, Loops()}); }
  AudioPlayer& SetLoop(bool loop) { return Apply({Pitch(), Volume(), loop}); }

  /// Plays `clip` from its start.
  void Play();
  void PlayOneShot(const AudioClip& shot);
  /// Stops the one-shots too.
  void Stop();
  /// Whether its clip or any one-shot is sounding.
  bool IsPlaying() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  AudioPlayer& Apply(Playback playback);
  bool CanPlay() const;

  Playback _playback;
  VoiceId _voice = VoiceId::None;
  std::vector<VoiceId> _shots;
};

}  // namespace engine
