#include "game/config/firebase_remote_config.h"

#include <charconv>

#include "engine/device/device.h"
#include "game/analytics/firebase_availability.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {

using services::ConfigValue;
using services::RemoteConfigService;

namespace {

// A text that is no integer, or no boolean, counts as the default.
int Convert(const ConfigValue& value, int fallback) {
  return static_cast<int>(value.LongValue().value_or(fallback));
}
bool Convert(const ConfigValue& value, bool fallback) { return value.BooleanValue().value_or(fallback); }
float Convert(const ConfigValue& value, float) { return ConfigValueExtensions::FloatValue(value); }
std::string Convert(const ConfigValue& value, const std::string&) { return value.text; }

}  // namespace

float ConfigValueExtensions::FloatValue(const ConfigValue& value) {
  const std::string& text = value.text;
  float number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool plain = text.find_first_not_of("0123456789.") == text.npos;
  if (!plain || error != std::errc() || rest != text.data() + text.size()) {
    UtilsDorvane::LogAndCrash(fmt::format("Tried to parse \"{}\" to float and failed. It came from \"{}\".",
                                          text, value.SourceName()));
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
  return std::visit([&](const auto& fallback) { return ConfigSetting(Convert(Record(entry.key), fallback)); },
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
