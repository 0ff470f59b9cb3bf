// What a Device needs of the machine under it. This base class is the headless machine: it has nothing, and
// its clock is the simulated one.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct WallClock {
  std::chrono::system_clock::time_point now;
  std::chrono::seconds utcOffset{0};
};

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;

  /// Such as "de" or "zh-TW".
  virtual std::string LanguageCode() const { return "en"; }
  virtual std::optional<WallClock> ReadClock() const { return {}; }
  virtual std::optional<std::string> Variable(const std::string& /*name*/) const { return {}; }
  /// In units of gravity.
  virtual std::optional<Vec3> Acceleration() const { return {}; }
  virtual void OpenUrl(const std::string& /*url*/) {}
  /// Takes the place of any vibration still going; an intensity of 0 ends it. May be called from any thread.
  virtual void Vibrate(float /*intensity*/, float /*sharpness*/, float /*seconds*/) {}
  /// Ends the process.
  virtual void Crash() {}
};

}  // namespace engine
