/*
 * Plays the sounds and haptics of cutting, with two timers that run down each frame and hold back
 * single sounds and taps. The continuous buzz takes one of two ways: a constant effect started
 * from a worker thread if device and configuration allow it, or else a routine that taps every few
 * frames. Both ways share one running flag, and StopContinuousHaptic ends either.
 */
#include "game/sound/asmr_controller.h"

#include "engine/device/device.h"
#include "game/config/remote_config_factory.h"
#include "game/sound/haptic_eligibility.h"

namespace dorvane {
namespace {

constexpr float SoundCoolDown = 0.03f;
constexpr float HapticCoolDown = 0.05f;
constexpr float LowestCutPitch = 0.5f, HighestCutPitch = 2.5f;

Haptics& DeviceHaptics() { return Use<Device>().GetHaptics(); }

}  // namespace

void ASMRController::OnStart() {
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  if (!_quillmarConfig) throw std::runtime_error("QuillmarConfig is null");
  _deviceContinuousHapticEligible = DeviceHasContinuousHaptic();
}

bool ASMRController::DeviceHasContinuousHaptic() const {
  return HapticEligibilityFactory::Find()->Continuous();
}

void ASMRController::OnFrame() {
  _soundTimer -= DeltaTime();
  _hapticTimer -= DeltaTime();
}

// Otherwise a level left in mid-cut would go on buzzing.
void ASMRController::OnDisable() {
  if (_continuousHapticRunning || _worker.joinable()) StopContinuousHaptic();
}

void ASMRController::PlayCutSound() { PlaySound(audioCut, _variety.Range(LowestCutPitch, HighestCutPitch)); }

void ASMRController::PlaySound(const AudioClip& clip, float pitch) {
  // Exactly 0 still counts as cooling down, so nothing sounds until a first frame has passed. With
  // frames of 0.016 seconds the timer goes 0.03, 0.014, -0.002, and the next sound can come after
  // the second frame.
  if (_soundTimer >= 0 || !_baseWrapper->GetSoundSettings()) return;
  Owner().Require<AudioPlayer>().SetPitch(pitch).PlayOneShot(clip);
  _soundTimer = SoundCoolDown;
}

void ASMRController::PlayHaptic() {
  if (_hapticTimer >= 0 || !_baseWrapper->GetHapticSettings()) return;
  DeviceHaptics().Play(HapticPreset::Selection);
  _hapticTimer = HapticCoolDown;
}

void ASMRController::SetCristallsEffects() {
  PlayHaptic();
  PlayCristallSound();
}

void ASMRController::PlayContinuousHaptic() {
  // The configuration is empty until OnStart has run, so an earlier call does nothing.
  if (_continuousHapticRunning || !_quillmarConfig || !_baseWrapper->GetHapticSettings()) return;
  if (_deviceContinuousHapticEligible && _quillmarConfig->ContinuousHapticEnabled()) {
    StartConstantEffect();
    return;
  }
  const std::lock_guard lock(_lock);
  if (!_continuousHapticRunning.exchange(true)) _tapping = StartRoutine(TapEveryFewFrames());
}

void ASMRController::StartConstantEffect() {
  // The configuration may be read on the main thread only.
  const Haptics::Effect effect{.intensity = _quillmarConfig->ConfigContinuousHapticIntensity(),
                               .sharpness = _quillmarConfig->ConfigContinuousHapticSharpness(),
                               .seconds = _quillmarConfig->ConfigContinuousHapticDuration()};
  // The flag is set only inside the worker, so two quick calls can make two workers; the lock and
  // the exchange let just one of them start the effect.
  _worker = std::jthread([this, effect, &haptics = DeviceHaptics()] {
    const std::lock_guard lock(_lock);
    if (!_continuousHapticRunning.exchange(true)) haptics.PlayConstant(effect);
  });
}

Routine ASMRController::TapEveryFewFrames() {
  while (_continuousHapticRunning) {
    // The wait is at least one frame, even for a configured count of 0 or less.
    co_await Frames(std::max(_quillmarConfig->HapticFramesSkipCount(), 1));
    DeviceHaptics().Play(HapticPreset::LightImpact);
  }
}

void ASMRController::StopContinuousHaptic() {
  // A worker that came after this stop would start an effect that nothing ends.
  if (_worker.joinable()) _worker.join();
  // The worker takes this same lock, so it has to be joined before; joining it with the lock held
  // could wait forever.
  const std::lock_guard lock(_lock);
  _continuousHapticRunning = false;
  if (_deviceContinuousHapticEligible) DeviceHaptics().Stop();
  _tapping.Stop();
}

}  // namespace dorvane
