// The music. It plays only with the sound setting on and the remote value `BackgroundMusicLoopEnabled` set.
#pragma once

#include <vector>

#include "engine/audio/audio_player.h"
#include "game/config/quillmar_config.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// The music player, on the object "LoopController". Each request takes effect ten frames later.
class BackGroundSound : public BaseScreenController {
 public:
  /// The preference that holds the selected loop: a world's number, or below 0 for the crystal levels.
  static constexpr char LoopNumProperty[] = "Loop";

  /// Plays the selected loop from its start, or stops.
  void PlayMusic(bool isSoundEnabledbySettings);
  void ChangeLoop(int num);

  /// One for each world.
  std::vector<AudioClip> loops;
  AudioClip crystaslLoop;

 protected:
  void OnStart() override;

 private:
  const AudioClip& SelectedLoop() const;

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
};

/// Where the scene asks for music, on the object "LoopHandler". Requests are passed on at the end of the
/// frame, and dropped when there is no music player.
class LoopEnable : public BaseScreenController {
 public:
  static constexpr char BackGroundSoundName[] = "LoopController";

  void TurnLoop(bool enable);
  void PlayLoopWithSoundSettings() { TurnLoop(_baseWrapper->GetSoundSettings()); }
  void ChangeLoop(int num);
  void SetCrystalLoop() { ChangeLoop(-1); }

 private:
  void Request(const std::function<void(BackGroundSound&)>& request);

  Handle<BackGroundSound> _backGroundSound;
};

/// Music off and on, for the events of screens.
class LevelLoopForScrees : public Component {
 public:
  void DisactiveLoop();
  void ActiveLoop();

 protected:
  void OnStart() override;

 private:
  Handle<LoopEnable> _loopEnable;
};

}  // namespace dorvane
