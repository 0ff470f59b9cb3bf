/*
 * Records each vibration asked for and passes it to the back-end under one lock, so calls from
 * several threads arrive one at a time, in the order they were counted.
 */
#include "engine/device/haptics.h"

#include "engine/device/device_backend.h"

namespace engine {
namespace {

constexpr Haptics::Effect Selection{.intensity = 0.45f, .sharpness = 0.9f, .seconds = 0.02f};
constexpr Haptics::Effect LightImpact{.intensity = 0.3f, .sharpness = 0.5f, .seconds = 0.035f};

}  // namespace

void Haptics::Play(HapticPreset preset) {
  const std::lock_guard lock(_mutex);
  const bool selection = preset == HapticPreset::Selection;
  ++(selection ? _history.selections : _history.lightImpacts);
  Send(selection ? Selection : LightImpact);
}

void Haptics::PlayConstant(Effect effect) {
  const std::lock_guard lock(_mutex);
  ++_history.constantEffects;
  _history.lastConstant = effect;
  Send(effect);
}

void Haptics::Stop() {
  const std::lock_guard lock(_mutex);
  ++_history.stops;
  // An empty effect has intensity 0, which ends the vibration.
  Send({});
}

Haptics::History Haptics::Played() const {
  const std::lock_guard lock(_mutex);
  return _history;
}

// Runs with `_mutex` held, so a back-end must not call back into this object from Vibrate.
void Haptics::Send(Effect effect) { _backend.Vibrate(effect.intensity, effect.sharpness, effect.seconds); }

}  // namespace engine
