/*
 * Keeps two maps of texts, the fetched values and the game's defaults, and looks in the fetched
 * ones first. FetchAndActivate gets a document from the web or from a file, and Activate replaces
 * the whole fetched map if the document can be read. The same document is then saved, and the
 * constructor reads it back at the next launch.
 */
#include "services/remote_config/local_remote_config.h"

#include <array>
#include <charconv>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "services/http/http_client.h"
#include "services/settings.h"

namespace services {
namespace {

using engine::Json;
using engine::Use;

constexpr const char* KeptFile = "remote_config.json";

std::string AsText(const Json& value) {
  if (value.IsString()) return value.AsString();
  // Booleans, arrays and objects become their JSON text, so true is read as "true".
  if (value.IsInteger() || !value.IsNumber()) return value.Dump();
  // Never with an exponent, which the game's reading of numbers refuses.
  std::array<char, 400> digits;
  // The shortest digits that give the same number back: 0.0000001 stays as it is and does not
  // become 1e-07. Even the longest double fits in 400 characters this way.
  return {digits.data(),
          std::to_chars(digits.begin(), digits.end(), value.AsDouble(), std::chars_format::fixed).ptr};
}

RemoteConfigService::Texts ReadValues(const std::string& document) {
  RemoteConfigService::Texts values;
  const Json object = Json::Parse(document);
  for (const auto& [key, value] : object.AsObject()) {
    // A null counts as absent, so the game's default shows through.
    if (!value.IsNull()) values[key] = AsText(value);
  }
  return values;
}

double Seconds(std::chrono::milliseconds time) { return std::chrono::duration<double>(time).count(); }

void NoteFailure(std::string_view reason) { engine::LogInfo("No new remote configuration: {}", reason); }

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
  Use<engine::DataFolder>().Load(KeptFile, [this](const std::string& kept) { _active = ReadValues(kept); });
}

void LocalRemoteConfig::FetchAndActivate() {
  const double now = Use<engine::Clock>().RealTime();
  // An interval of zero never holds a fetch back, since no time that has passed is less than zero.
  if (_lastFetch && now - *_lastFetch < Seconds(_settings.minimumFetchInterval)) return;

  const std::string& source = Use<Settings>().remoteConfig;
  if (source.starts_with("http://") || source.starts_with("https://")) {
    // Leaves _lastFetch alone, so a try made offline does not delay the next one. A fetch that
    // goes out and fails does count.
    if (!Use<engine::Device>().IsOnline()) return;
    _lastFetch = now;
    const auto answered = [this, asked = now](const HttpResponse& response) {
      const double waited = Use<engine::Clock>().RealTime() - asked;
      // Judged only when the answer arrives; the request itself is not cut short. With a time-out
      // of 3 s, a good answer after 4 s is thrown away, while a time-out longer than the HTTP
      // client's own gains nothing.
      if (_settings.fetchTimeout.count() > 0 && waited > Seconds(_settings.fetchTimeout)) {
        NoteFailure("the answer came too late");
      } else {
        response.ok ? Activate(response.body) : NoteFailure(response.error);
      }
    };
    Use<HttpClient>().Get(source, {*this, answered});
  } else if (!source.empty()) {
    _lastFetch = now;
    try {
      const auto document = engine::ReadFile(source, MaxAnswerBytes);
      document ? Activate(*document) : NoteFailure(source + " is missing");
    } catch (const std::system_error& error) {
      NoteFailure(error.what());
    }
  }
}

void LocalRemoteConfig::Activate(const std::string& document) {
  try {
    // Read into a map of its own, so that a document that throws halfway leaves the active values
    // whole.
    Texts fetched = ReadValues(document);
    // Unchanged values cost no write to the data folder.
    if (fetched == _active) return;
    _active = std::move(fetched);
    Use<engine::DataFolder>().Save(KeptFile, document);
  } catch (const engine::JsonError&) {
    NoteFailure("the answer is not a JSON object");
  }
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  if (const auto found = _active.find(key); found != _active.end()) {
    return {found->second, ConfigValue::Source::Remote};
  }
  if (const auto found = _defaults.find(key); found != _defaults.end()) {
    return {found->second, ConfigValue::Source::Default};
  }
  // An unknown key gives an empty text with the source Static.
  return {};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  Texts all = _active;
  // Insert skips keys that are already there, so each key is listed once, in the map's sorted
  // order.
  all.insert(_defaults.begin(), _defaults.end());
  std::vector<std::string> keys;
  for (const auto& [key, text] : all) keys.push_back(key);
  return keys;
}

}  // namespace services
