/*
 * Holds the device state that the host sets, and asks the back-end for the rest, with headless
 * defaults where it returns nothing. Calendar time is the back-end's clock, or simulated time from
 * a fixed start, plus a shift that setting the local time changes. Pausing and quitting raise
 * their events only on a change of state, with `suspending` last.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using namespace std::chrono;

constexpr UtcTime HeadlessLaunchTime = sys_days(2027y / March / 15) + 12h;
constexpr Vec3 HeldUpright{0, -1, 0};
constexpr Vec3 Jolt{4, 0, 0};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

std::string_view NameOfLanguage(const std::string& code) {
  static const std::map<std::string, std::string_view> Names{
      {"en", "English"}, {"ru", "Russian"},    {"es", "Spanish"},  {"de", "German"}, {"fr", "French"},
      {"it", "Italian"}, {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"th", "Thai"}};
  // Expects a code already in lower case. "pt-br" is cut to "pt"; a code with no separator is kept
  // whole.
  const std::string language = code.substr(0, code.find_first_of("-_."));
  if (language == "zh") {
    const auto has = [&](const char* part) { return code.find(part) != code.npos; };
    // Script or region decides: "zh-hant" and "zh_tw" are Traditional, while bare "zh" and "zh-cn"
    // fall to Simplified.
    return has("hant") || has("tw") || has("hk") ? "ChineseTraditional" : "ChineseSimplified";
  }
  const auto found = Names.find(language);
  return found == Names.end() ? "Unknown" : found->second;
}

bool IsWebAddress(std::string_view url) {
  const std::string lowered = Lowered(url);
  // Refuses spaces and control characters anywhere in the address. The letter is unsigned so that
  // bytes of UTF-8 text do not count as negative and fail too.
  const bool plain = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
  return plain && (lowered.starts_with("http://") || lowered.starts_with("https://"));
}

}  // namespace

Device::Device(std::unique_ptr<DeviceBackend> backend) : _backend(std::move(backend)) {
  SetLanguageCode(_backend->LanguageCode());
  SetScreen({});
}

void Device::SetLanguageCode(std::string_view code) {
  _languageCode = Lowered(code);
  _language = NameOfLanguage(_languageCode);
}

void Device::SetScreen(ScreenInfo screen) {
  // Keeps the promise that the safe area is never empty: the default screen gets {0, 0, 540, 960}.
  if (screen.safeArea.IsEmpty()) {
    screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  }
  _screen = screen;
}

Vec3 Device::Acceleration() const {
  const Vec3 felt = _backend->Acceleration().value_or(HeldUpright);
  // Shake stores the number of the coming frame, so the jolt shows through that one frame and then
  // stops by itself. Held upright, it reads (4, -1, 0).
  return Use<Clock>().Frame() == _shakenFrame ? felt + Jolt : felt;
}

UtcTime Device::Now() const {
  if (const auto clock = _backend->ReadClock()) return floor<milliseconds>(clock->now) + _calendarShift;
  // With no shift, 90.5 seconds of real time on the clock reads as 12:01:30.500.
  return HeadlessLaunchTime + round<milliseconds>(duration<double>(Use<Clock>().RealTime())) + _calendarShift;
}

seconds Device::UtcOffset() const { return _backend->ReadClock().value_or(WallClock{}).utcOffset; }

std::optional<std::string> Device::Variable(const std::string& name) const {
  const auto found = _variables.find(name);
  // A variable set by the host hides the back-end's one of the same name, even when it is set to
  // an empty string.
  return found == _variables.end() ? _backend->Variable(name) : found->second;
}

void Device::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWarning("\"{}\" is not a web address, and is not opened", url);
    return;
  }
  _openedUrls.push_back(url);
  _backend->OpenUrl(url);
}

void Device::SetPaused(bool paused) {
  // The flag changes before the events are raised, so listeners already see the new state, and a
  // repeated call raises nothing.
  if (std::exchange(_paused, paused) == paused) return;
  pauseChanged.Raise(paused);
  if (paused) suspending.Raise();
}

void Device::Quit() {
  if (std::exchange(_quitting, true)) return;
  quitting.Raise();
  suspending.Raise();
}

void Device::Crash() {
  // Noted first, because the back-end's call may not return.
  _crashed = true;
  _backend->Crash();
}

}  // namespace engine
