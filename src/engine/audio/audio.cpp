/*
 * Tracks each playing sound twice: as an entry in `_voices`, aged by frame time, and, if an output
 * is open, as a voice there under the same id. Start, Adjust and Stop keep the two in step, while
 * IsPlaying reads only the entries. EndFrame runs in the Cleanup phase to age the entries and drop
 * those that are over.
 */
#include "engine/audio/audio.h"

#include "engine/audio/detail/audio_output.h"
#include "engine/device/device.h"

namespace engine {
namespace {

Playback Playable(Playback playback) {
  constexpr float LowestPitch = 0.05f, HighestPitch = 8;
  return {std::clamp(playback.pitch, LowestPitch, HighestPitch), Clamp01(playback.volume), playback.loop};
}

}  // namespace

Audio::Audio(AudioMode mode) : _mode(mode) {
  if (mode != AudioMode::Silent) {
    _output = AudioOutput::Open(mode);
    if (!_output) LogWarning("There is no sound device; the game runs silent");
  }
  Runtime::Current().On(Phase::Cleanup).Subscribe(*this, &Audio::EndFrame);
  Use<Device>().pauseChanged.Subscribe(*this, [this](bool) { ApplyVolume(); });
}

// Defined here because destroying `_output` needs the complete AudioOutput, which the header only
// declares.
Audio::~Audio() = default;

void Audio::SetListenerVolume(float volume) {
  _listenerVolume = Clamp01(volume);
  ApplyVolume();
}

void Audio::ApplyVolume() {
  // Pausing leaves `_listenerVolume` untouched, so resuming brings back the volume last set, even
  // if it was set during the pause.
  if (_output) _output->SetVolume(Use<Device>().IsPaused() ? 0 : _listenerVolume);
}

const Samples& Audio::SamplesOf(const AudioClip& clip) {
  // Keyed by the recipe, so clips with different names but the same `make` share one set of
  // samples.
  auto found = _made.find(clip.make);
  if (found == _made.end()) found = _made.emplace(clip.make, clip.make()).first;
  return found->second;
}

VoiceId Audio::Start(const AudioClip& clip, Playback playback) {
  // The clip is tested first because SamplesOf calls `make`. Refusing empty samples also keeps the
  // length above 0, which the fmod in EndFrame needs.
  if (!clip || SamplesOf(clip).empty()) return VoiceId::None;
  const Samples& samples = SamplesOf(clip);
  const VoiceId voice{++_lastVoice};
  playback = Playable(playback);
  _voices[voice] = {playback, static_cast<double>(samples.size()) / SampleRate};
  if (_output) _output->Start(voice, samples, playback);
  started.Raise(clip, playback);
  return voice;
}

void Audio::Adjust(VoiceId voice, Playback playback) {
  const auto found = _voices.find(voice);
  if (found == _voices.end()) return;
  found->second.playback = Playable(playback);
  if (_output) _output->Adjust(voice, found->second.playback);
}

void Audio::Stop(VoiceId voice) {
  if (_voices.erase(voice) > 0 && _output) _output->FadeOut(voice);
}

void Audio::EndFrame() {
  for (auto& [id, voice] : _voices) {
    // A clip of 1 second at pitch 2 is over after half a second of frames. The lowest pitch is
    // above 0, so a voice that does not loop always ends.
    voice.position += Clock::FrameLength * voice.playback.pitch;
    if (voice.playback.loop) voice.position = std::fmod(voice.position, voice.length);
  }
  std::erase_if(_voices, [](const auto& entry) { return entry.second.position >= entry.second.length; });

  if (!_output) return;
  if (_mode == AudioMode::Loopback) _output->Render(_heard, std::lround(SampleRate * Clock::FrameLength));
  _output->Sweep();
}

}  // namespace engine
