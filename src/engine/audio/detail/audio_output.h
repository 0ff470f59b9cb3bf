// The sound card, or a mixer that stands in for one. It only makes sound: what counts as playing is decided
// by Audio, on simulated time.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class AudioOutput {
 public:
  /// Null when there is no such device.
  static std::unique_ptr<AudioOutput> Open(AudioMode mode);
  AudioOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// `samples` must stay where they are for as long as the output lives.
  void Start(VoiceId voice, const Samples& samples, const Playback& playback);
  void Adjust(VoiceId voice, const Playback& playback);
  void FadeOut(VoiceId voice);
  void SetVolume(float volume);
  /// Once a frame: gives back the sources that have fallen silent.
  void Sweep();
  /// Loopback only.
  void Render(Samples& into, int count);

 private:
  struct Source {
    ALuint name = 0;
    int fadeFramesLeft = -1;
  };
  ALuint BufferOf(const Samples& samples);

  ALCdevice* _device;
  ALCcontext* _context;
  std::map<const Samples*, ALuint> _buffers;
  std::map<VoiceId, Source> _sources;
};

}  // namespace engine
