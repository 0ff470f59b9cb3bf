// The phone or computer that the game runs on. The game reads it; the host (the window, the drive tool or a
// test) sets it. With no back-end it is headless: an English portrait phone, online and lying still, whose
// calendar runs on simulated time and which sees nothing of the real environment.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/device/device_backend.h"
#include "engine/device/haptics.h"
#include "engine/device/local_time.h"

namespace engine {

enum class DevicePlatform { Android, IPhone, Desktop };

struct ScreenInfo {
  int width = 540;  ///< In pixels.
  int height = 960;
  float dpi = 220;
  /// What no notch or rounded corner covers, in pixels from the bottom left. Empty: all of it.
  Rect safeArea;
};

class Device {
 public:
  /// Headless until a host installs its own.
  static constexpr bool MadeOnFirstUse = true;
  explicit Device(std::unique_ptr<DeviceBackend> backend = std::make_unique<DeviceBackend>());

  /// The system language by its English name, such as "German" or "ChineseSimplified"; else "Unknown".
  std::string_view Language() const { return _language; }
  /// The code that it was given, such as "de" or "pt-br", by which numbers are written as its people write
  /// them.
  const std::string& LanguageCode() const { return _languageCode; }
  /// Takes "de", "pt-BR", "zh_TW" and the like.
  void SetLanguageCode(std::string_view code);

  /// Its safe area is never empty.
  const ScreenInfo& Screen() const { return _screen; }
  void SetScreen(ScreenInfo screen);

  DevicePlatform Platform() const { return _platform; }
  void SetPlatform(DevicePlatform platform) { _platform = platform; }

  bool IsOnline() const { return _online; }
  void SetOnline(bool online) { _online = online; }

  /// In units of gravity.
  Vec3 Acceleration() const;
  /// Jolts the accelerometer for the length of the next frame.
  void Shake() { _shakenFrame = Use<Clock>().Frame() + 1; }

  UtcTime Now() const;
  LocalTime LocalNow() const { return LocalTime(Now().time_since_epoch() + UtcOffset()); }
  /// How far local time is ahead of UTC.
  std::chrono::seconds UtcOffset() const;
  /// Moves the calendar, which runs on from there.
  void SetLocalTime(LocalTime time) { _calendarShift += time - LocalNow(); }

  std::optional<std::string> Variable(const std::string& name) const;
  void SetVariable(const std::string& name, std::string value) { _variables[name] = std::move(value); }

  /// Shows a web page. Anything but an http or https address is refused, with a warning.
  void OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

  Haptics& GetHaptics() { return _haptics; }

  bool IsPaused() const { return _paused; }
  /// The game has gone to the background (true), or come back.
  void SetPaused(bool paused);
  Event<bool> pauseChanged;
  /// Follows `pauseChanged` on a pause, and `quitting`: the last chance to get saves onto the disk.
  Event<> suspending;

  /// The seconds between the last two frames that were shown, as the window measures them, for the frame-rate
  /// tools. Headless, a frame of simulated time.
  float ShownFrameInterval() const { return _shownFrameInterval; }
  void SetShownFrameInterval(float seconds) { _shownFrameInterval = seconds; }

  /// How many frames a second the host is asked to draw; at least 1. The game's frames stay 1/60 s long, so
  /// at a lower rate each draw shows the last of several, and a higher one draws no oftener than they come.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = std::max(framesPerSecond, 1); }

  /// Asks the host to end the launch.
  void Quit();
  bool IsQuitting() const { return _quitting; }
  Event<> quitting;

  /// Ends the process on the spot. A headless device only notes it, and returns.
  void Crash();
  bool HasCrashed() const { return _crashed; }

 private:
  std::unique_ptr<DeviceBackend> _backend;
  Haptics _haptics{*_backend};
  std::string _languageCode;
  std::string_view _language;
  ScreenInfo _screen;
  DevicePlatform _platform = DevicePlatform::Android;
  std::int64_t _shakenFrame = -1;
  std::chrono::milliseconds _calendarShift{0};
  std::map<std::string, std::string> _variables;
  std::vector<std::string> _openedUrls;
  int _targetFrameRate = 60;
  float _shownFrameInterval = Clock::FrameLength;
  bool _online = true;
  bool _paused = false;
  bool _quitting = false;
  bool _crashed = false;
};

}  // namespace engine
