/*
 * Selects a music loop, starts or stops it, and carries requests from the scene to the music
 * player. A request goes from LevelLoopForScrees to LoopEnable, which looks for the player at the
 * end of the frame, and then to BackGroundSound, which acts after a further delay. The choice of
 * loop travels through the preferences and not as an argument of PlayMusic.
 */
#include "game/sound/background_music.h"

#include <climits>

#include "engine/storage/preferences.h"
#include "game/config/remote_config_factory.h"

namespace dorvane {
namespace {

constexpr int MusicDelayFrames = 10;

}  // namespace

void BackGroundSound::OnStart() { _quillmarConfig = QuillmarRemoteConfigFactory::Create(); }

void BackGroundSound::PlayMusic(bool isSoundEnabledbySettings) {
  // The sound setting is the one passed with the call, but the loop is looked up after the delay.
  // Two quick calls of ChangeLoop therefore both play the later choice.
  After(Frames(MusicDelayFrames), [this, isSoundEnabledbySettings] {
    auto& player = Owner().Require<AudioPlayer>();
    if (isSoundEnabledbySettings && _quillmarConfig->BackgroundMusicLoopEnabled()) {
      player.clip = SelectedLoop();
      player.Play();
    } else {
      player.Stop();
    }
  });
}

void BackGroundSound::ChangeLoop(int num) {
  Use<Preferences>().SetInt(LoopNumProperty, num);
  PlayMusic(_baseWrapper->GetSoundSettings());
}

const AudioClip& BackGroundSound::SelectedLoop() const {
  // Negative numbers must stay in range, as they select crystaslLoop. With 3 loops the upper bound
  // is 2, the last index.
  const int number = Use<Preferences>().GetIntWithin(LoopNumProperty, INT_MIN, std::ssize(loops) - 1, 0);
  return number < 0 ? crystaslLoop : loops.at(number);
}

void LoopEnable::TurnLoop(bool enable) {
  Request([enable](BackGroundSound& music) { music.PlayMusic(enable); });
}

void LoopEnable::ChangeLoop(int num) {
  Request([num](BackGroundSound& music) { music.ChangeLoop(num); });
}

void LoopEnable::Request(const std::function<void(BackGroundSound&)>& request) {
  // The screens that pause the music ask for it back as the level is put away, when there is none to play.
  if (!Owner().IsActive()) return;
  After(EndOfFrame(), [this, request] {
    // Looked up on first need and then kept; while none is found, each request looks again.
    if (!_backGroundSound) {
      if (const auto host = FindObject(BackGroundSoundName)) _backGroundSound = host->Get<BackGroundSound>();
    }
    if (_backGroundSound) request(*_backGroundSound);
  });
}

void LevelLoopForScrees::OnStart() {
  if (const auto host = FindObject("LoopHandler")) _loopEnable = host->Get<LoopEnable>();
}

void LevelLoopForScrees::DisactiveLoop() {
  if (_loopEnable) _loopEnable->TurnLoop(false);
}

void LevelLoopForScrees::ActiveLoop() {
  if (_loopEnable) _loopEnable->PlayLoopWithSoundSettings();
}

}  // namespace dorvane
