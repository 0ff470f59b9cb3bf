// Remote configuration from the address or file in the settings: one JSON object of keys and values. The last
// one activated is kept in the data folder, and serves until a later fetch succeeds.
#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "services/remote_config/remote_config_service.h"

namespace services {

class LocalRemoteConfig : public RemoteConfigService, public engine::Trackable {
 public:
  LocalRemoteConfig();

  /// With no time-out of its own, a fetch has the HTTP client's.
  void SetConfigSettings(const FetchSettings& settings) override { _settings = settings; }
  void SetDefaults(Texts defaults) override { _defaults = std::move(defaults); }
  void FetchAndActivate() override;
  ConfigValue GetValue(std::string_view key) const override;
  std::vector<std::string> Keys() const override;

 private:
  void Activate(const std::string& document);

  Texts _defaults, _active;
  FetchSettings _settings;
  /// The real time of the last fetch, in seconds.
  std::optional<double> _lastFetch;
};

}  // namespace services
