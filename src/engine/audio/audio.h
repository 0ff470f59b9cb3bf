// Everything that sounds, under one listener volume. The game plays through an AudioPlayer.
//
// Whether a sound is still playing is counted in frames of real time, never asked of the sound card, so a
// game runs the same with and without one. Nothing is heard while the device is paused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioOutput;

enum class AudioMode {
  Silent,
  /// Falls back on silence when there is no sound device.
  Speakers,
  /// Mixes a frame's worth of sound at the end of each frame, for TakeHeard.
  Loopback
};

struct Playback {
  float pitch = 1;
  float volume = 1;
  bool loop = false;
};

/// Names one playing of a clip.
enum class VoiceId : std::uint64_t { None };

class Audio : public Trackable {
 public:
  /// Silent until a launch installs its output.
  static constexpr bool MadeOnFirstUse = true;
  explicit Audio(AudioMode mode = AudioMode::Silent);
  ~Audio() override;

  float ListenerVolume() const { return _listenerVolume; }
  /// Held within 0 and 1.
  void SetListenerVolume(float volume);

  VoiceId Start(const AudioClip& clip, Playback playback);
  void Adjust(VoiceId voice, Playback playback);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const { return _voices.contains(voice); }

  /// What the loopback device has mixed since the last call.
  Samples TakeHeard() { return std::exchange(_heard, {}); }
  Event<const AudioClip&, Playback> started;

 private:
  struct Voice {
    Playback playback;
    double length = 0;  ///< In seconds at pitch 1, as is `position`.
    double position = 0;
  };
  const Samples& SamplesOf(const AudioClip& clip);
  void EndFrame();
  void ApplyVolume();

  AudioMode _mode;
  std::map<Samples (*)(), Samples> _made;
  std::unique_ptr<AudioOutput> _output;
  std::map<VoiceId, Voice> _voices;
  std::uint64_t _lastVoice = 0;
  float _listenerVolume = 1;
  Samples _heard;
};

}  // namespace engine
