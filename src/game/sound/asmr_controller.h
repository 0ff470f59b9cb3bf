// The feel of cutting and counting: a snip for each cut, a buzz while the blade keeps cutting, and single
// taps. Short cool-downs keep a burst of cuts from stacking them. It sits on the object named and tagged
// "ASMRController".
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/audio/audio_player.h"
#include "game/config/quillmar_config.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class ASMRController : public BaseScreenController {
 public:
  static constexpr char Tag[] = "ASMRController";
  static ASMRController& Find() { return RequireWithTag(Tag).Require<ASMRController>(); }

  void PlayCutSound();
  void PlayCristallSound() { PlaySound(audioCristall, 1); }
  /// Does nothing while it is already running.
  void PlayContinuousHaptic();
  void StopContinuousHaptic();
  void PlayHaptic();
  /// For each tick of a counting number.
  void SetCristallsEffects();

  AudioClip audioCut, audioCristall;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  virtual bool DeviceHasContinuousHaptic() const;

 private:
  void PlaySound(const AudioClip& clip, float pitch);
  void StartConstantEffect();
  Routine TapEveryFewFrames();

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Random _variety;
  /// Seconds left of the cool-downs, which are over below 0.
  float _soundTimer = 0, _hapticTimer = 0;
  bool _deviceContinuousHapticEligible = false;

  std::mutex _lock;
  std::atomic<bool> _continuousHapticRunning = false;
  RoutineHandle _tapping;
  std::jthread _worker;
};

}  // namespace dorvane
