// Vibration. Every operation may be called from any thread.
#pragma once

#include <mutex>

namespace engine {

class DeviceBackend;

enum class HapticPreset { Selection, LightImpact };

class Haptics {
 public:
  struct Effect {
    float intensity = 0, sharpness = 0, seconds = 0;
  };
  /// What has been asked for in this launch.
  struct History {
    int selections = 0, lightImpacts = 0, constantEffects = 0, stops = 0;
    Effect lastConstant;
  };

  explicit Haptics(DeviceBackend& backend) : _backend(backend) {}

  void Play(HapticPreset preset);
  void PlayConstant(Effect effect);
  void Stop();
  History Played() const;

 private:
  void Send(Effect effect);

  DeviceBackend& _backend;
  mutable std::mutex _mutex;
  History _history;
};

}  // namespace engine
