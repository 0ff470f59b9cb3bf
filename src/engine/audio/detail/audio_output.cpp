#include "engine/audio/detail/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

/// The mixer glides to a new volume, so a source that is turned down before it is stopped does not click.
constexpr int FadeFrames = 6;

constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     SampleRate,
                                     0};
/// Flat sound: no imitation of space for headphones.
constexpr ALCint SpeakerFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

/// The system's sound libraries print a page of complaints on a machine without a sound card. One line of
/// ours says it better, so standard error is closed to them while they look.
ALCdevice* OpenSpeakersQuietly() {
  const int log = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (log >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(log, STDERR_FILENO);
  close(nowhere);
  close(log);
  return device;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(AudioMode mode) {
  const bool loopback = mode == AudioMode::Loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, loopback ? LoopbackFormat : SpeakerFormat);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<AudioOutput>(device, context);
}

AudioOutput::~AudioOutput() {
  for (const auto& [voice, source] : _sources) alDeleteSources(1, &source.name);
  for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

ALuint AudioOutput::BufferOf(const Samples& samples) {
  ALuint& buffer = _buffers[&samples];
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), SampleRate);
  }
  return buffer;
}

void AudioOutput::Start(VoiceId voice, const Samples& samples, const Playback& playback) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return;  // Hundreds are sounding; one more would not be heard.
  _sources[voice] = {source};
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
  Adjust(voice, playback);
  alSourcePlay(source);
}

void AudioOutput::Adjust(VoiceId voice, const Playback& playback) {
  const auto found = _sources.find(voice);
  if (found == _sources.end()) return;
  alSourcef(found->second.name, AL_PITCH, playback.pitch);
  alSourcef(found->second.name, AL_GAIN, playback.volume);
  alSourcei(found->second.name, AL_LOOPING, playback.loop);
}

void AudioOutput::FadeOut(VoiceId voice) {
  const auto found = _sources.find(voice);
  if (found == _sources.end()) return;
  alSourcef(found->second.name, AL_GAIN, 0);
  found->second.fadeFramesLeft = FadeFrames;
}

void AudioOutput::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

void AudioOutput::Sweep() {
  for (auto entry = _sources.begin(); entry != _sources.end();) {
    Source& source = entry->second;
    if (source.fadeFramesLeft > 0) --source.fadeFramesLeft;
    ALint state = AL_STOPPED;
    alGetSourcei(source.name, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING && source.fadeFramesLeft != 0) {
      ++entry;
    } else {
      alDeleteSources(1, &source.name);
      entry = _sources.erase(entry);
    }
  }
}

void AudioOutput::Render(Samples& into, int count) {
  into.resize(into.size() + count);
  alcRenderSamplesSOFT(_device, into.data() + into.size() - count, count);
}

}  // namespace engine
