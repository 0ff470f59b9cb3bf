/*
 * Answers a Device from SDL, the C library and the system clock. The constructor starts SDL's
 * sensor and joystick subsystems and opens the first accelerometer and the first joystick that it
 * finds. Where that yields nothing the handles stay null, so Acceleration gives no reading and
 * Vibrate does nothing, while the other calls work regardless.
 */
#include "engine/device/desktop_backend.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"

namespace engine {
namespace {

class DesktopBackend final : public DeviceBackend {
 public:
  DesktopBackend() : _started(SDL_InitSubSystem(Subsystems) == 0) {
    if (!_started) return;
    for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(i);
    }
    if (SDL_NumJoysticks() > 0) _controller = SDL_JoystickOpen(0);
  }

  ~DesktopBackend() override {
    // Shutting a subsystem down closes whatever is open in it.
    if (_started) SDL_QuitSubSystem(Subsystems);
  }

  std::string LanguageCode() const override {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Both the list and its first language may be null, which gives plain "en". A language of "de"
    // with the country "AT" gives "de-AT".
    std::string code = locales && locales->language ? locales->language : "en";
    if (locales && locales->language && locales->country) code += std::string("-") + locales->country;
    SDL_free(locales);
    return code;
  }

  std::optional<WallClock> ReadClock() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` counts seconds east of UTC with daylight saving included, so two hours ahead is
    // 7200.
    return WallClock{now, std::chrono::seconds(local.tm_gmtoff)};
  }

  std::optional<std::string> Variable(const std::string& name) const override {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::optional<Vec3> Acceleration() const override {
    Vec3 push{0};
    // SDL writes three floats from `push.x` on, so x, y and z must lie side by side. It reports
    // metres per second squared, pointing up at rest; the negation and division make an upright
    // device read about (0, -1, 0).
    if (!_accelerometer || SDL_SensorGetData(_accelerometer, &push.x, 3) != 0) return {};
    return -push / SDL_STANDARD_GRAVITY;
  }

  // The address goes to the browser as one argument; no shell reads it.
  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("No browser could show {}: {}", url, SDL_GetError());
  }

  void Vibrate(float intensity, float sharpness, float seconds) override {
    if (!_controller) return;
    constexpr float LongestSeconds = 60;
    // Sharpness shares the intensity between the low-frequency motor, which comes first, and the
    // high-frequency one. Intensity 0.45 at sharpness 0.9 gives shares of 0.045 and 0.405, about
    // 2949 and 26541 of 65535.
    const auto strength = [&](float share) {
      return static_cast<Uint16>(Clamp01(intensity * share) * 0xffff);
    };
    // The clamp comes before the cast, since a negative or huge float has no defined value as a
    // Uint32. Ninety seconds becomes 60000 ms.
    SDL_JoystickRumble(_controller, strength(1 - sharpness), strength(sharpness),
                       static_cast<Uint32>(std::clamp(seconds, 0.0f, LongestSeconds) * 1000));
  }

  void Crash() override { std::abort(); }

 private:
  static constexpr Uint32 Subsystems = SDL_INIT_SENSOR | SDL_INIT_JOYSTICK;

  bool _started;
  SDL_Sensor* _accelerometer = nullptr;
  SDL_Joystick* _controller = nullptr;
};

}  // namespace

std::unique_ptr<DeviceBackend> MakeDesktopBackend() { return std::make_unique<DesktopBackend>(); }

}  // namespace engine
