#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {
namespace {

bool IsSounding(VoiceId voice) { return Use<Audio>().IsPlaying(voice); }

}  // namespace

// A copy does not take over what its source is playing.
void AudioPlayer::OnCreate() {
  _voice = VoiceId::None;
  _shots.clear();
}

void AudioPlayer::OnEnable() {
  if (playOnEnable) Play();
}

AudioPlayer& AudioPlayer::Apply(Playback playback) {
  _playback = playback;
  if (IsLive()) Use<Audio>().Adjust(_voice, playback);
  return *this;
}

// Not IsLive: a component that is enabled just before its neighbour may already play on it.
bool AudioPlayer::CanPlay() const { return IsEnabled() && Owner().IsActive(); }

void AudioPlayer::Play() {
  if (!CanPlay()) return;
  Use<Audio>().Stop(_voice);
  _voice = Use<Audio>().Start(clip, _playback);
}

void AudioPlayer::PlayOneShot(const AudioClip& shot) {
  if (!CanPlay()) return;
  std::erase_if(_shots, std::not_fn(IsSounding));
  _shots.push_back(Use<Audio>().Start(shot, {Pitch(), Volume()}));
}

void AudioPlayer::Stop() {
  Use<Audio>().Stop(_voice);
  for (VoiceId shot : _shots) Use<Audio>().Stop(shot);
  _shots.clear();
}

bool AudioPlayer::IsPlaying() const { return IsSounding(_voice) || std::ranges::any_of(_shots, IsSounding); }

}  // namespace engine
