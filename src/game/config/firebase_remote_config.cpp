#include "game/config/firebase_remote_config.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/device/device.h"
#include "game/analytics/firebase_availability.h"

namespace dorvane {

using services::ConfigValue;
using services::RemoteConfigService;

namespace {

/// A blade that grows this much in a physics step reaches its longest at once, so no length can be chosen.
constexpr float TooFastBladeGrowth = 35;

// A text that is no integer in the range of an int, or no boolean, counts as the default.
std::optional<int> Convert(const ConfigValue& value, int) {
  const std::optional<std::int64_t> number = value.LongValue();
  if (!number || *number < INT_MIN || *number > INT_MAX) return std::nullopt;
  return static_cast<int>(*number);
}
std::optional<bool> Convert(const ConfigValue& value, bool) { return value.BooleanValue(); }
std::optional<float> Convert(const ConfigValue& value, float) {
  return ConfigValueExtensions::FloatValue(value);
}
std::optional<std::string> Convert(const ConfigValue& value, const std::string&) { return value.text; }

/// Whether play is possible with this value: a blade that never grows, or grows to its longest at once,
/// leaves every level unwinnable.
bool GivesAGame(const ConfigEntry& entry, const ConfigSetting& value) {
  if (entry.key == QuillmarConfigValues::ConfigBladeGrowthRate) {
    const float rate = std::get<float>(value);
    return rate > 0 && rate < TooFastBladeGrowth;
  }
  return true;
}

}  // namespace

std::optional<float> ConfigValueExtensions::FloatValue(const ConfigValue& value) {
  const std::string& text = value.text;
  float number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool plain = text.find_first_not_of("0123456789.") == text.npos;
  if (!plain || error != std::errc() || rest != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

const ConfigValue& ConfigValueExtensions::Log(const ConfigValue& value) {
#ifndef NDEBUG
  LogInfo("Source: {}", value.SourceName());
  LogInfo("Value: {}", value.text);
#endif
  return value;
}

void FirebaseRemoteConfigPresenterImpl::Start() {
  // No time-out of our own, and every fetch asked for is made: in a production build too.
  Use<RemoteConfigService>().SetConfigSettings({.fetchTimeout = {}, .minimumFetchInterval = {}});
  RemoteConfigService::Texts defaults;
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults())
    defaults.emplace(entry.key, entry.defaultText);
  Use<RemoteConfigService>().SetDefaults(std::move(defaults));
  if (IsUp()) Use<RemoteConfigService>().FetchAndActivate();
}

void FirebaseRemoteConfigPresenterImpl::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus && IsUp()) Use<RemoteConfigService>().FetchAndActivate();
}

ConfigValue FirebaseRemoteConfigPresenterImpl::Record(std::string_view key) const {
  ConfigValue value = IsUp() ? Use<RemoteConfigService>().GetValue(key) : ConfigValue{};
  if (value.source != ConfigValue::Source::Static) return value;
  const ConfigEntry* entry = DefaultConfigValues::Find(key);
  return entry ? ConfigValue{entry->defaultText, ConfigValue::Source::Default} : value;
}

ConfigSetting FirebaseRemoteConfigPresenterImpl::Read(const ConfigEntry& entry) const {
  const ConfigValue record = Record(entry.key);
  return std::visit(
      [&](const auto& fallback) -> ConfigSetting {
        const auto value = Convert(record, fallback);
        if (value && GivesAGame(entry, *value)) return *value;
        // Read again and again, so said once for each text.
        if (_refused.insert(fmt::format("{}={}", entry.key, record.text)).second) {
          LogError("The configuration value \"{}\" of {} is {}, and its default {} serves", record.text,
                   entry.key, value ? "of no use in play" : "unreadable", entry.defaultText);
        }
        return fallback;
      },
      entry.defaultValue);
}

std::vector<std::string> FirebaseRemoteConfigPresenterImpl::Keys() const {
  return IsUp() ? Use<RemoteConfigService>().Keys() : NonFirebaseRemoteConfigPresenterImpl().Keys();
}

void FirebaseRemoteConfigMonoBehaviour::OnCreate() {
  Use<Device>().pauseChanged.Subscribe(*this, [this](bool paused) {
    StartRoutine(OnceUp([this, paused] { _presenter->OnApplicationPause(paused); }));
  });
}

void FirebaseRemoteConfigMonoBehaviour::Initialize() {
  _presenter = std::make_shared<FirebaseRemoteConfigPresenterImpl>(*this);
  _firebaseAvailability = FirebaseAvailabilityFactory::Find();
  StartRoutine(OnceUp([this] { _presenter->Start(); }));
}

bool FirebaseRemoteConfigMonoBehaviour::Initialized() const {
  return _firebaseAvailability && _firebaseAvailability->FirebaseInitialized();
}

Routine FirebaseRemoteConfigMonoBehaviour::OnceUp(std::function<void()> call) {
  while (!Initialized()) co_await NextFrame();
  call();
}

}  // namespace dorvane
