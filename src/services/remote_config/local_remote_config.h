// Remote configuration from the address or file in the settings: one JSON object of keys and values. The last
// one activated is kept in the data folder, and serves until a later fetch succeeds.
#pragma once

#include "engine/core/handle.h"
#include "services/remote_config/remote_config_service.h"

namespace services {

class LocalRemoteConfig : public RemoteConfigService, public engine::Trackable {
 public:
  LocalRemoteConfig();

  void SetDefaults(Texts defaults) override { _defaults = std::move(defaults); }
  void FetchAndActivate() override;
  ConfigValue GetValue(std::string_view key) const override;
  std::vector<std::string> Keys() const override;

 private:
  void Activate(const std::string& document);

  Texts _defaults, _active;
};

}  // namespace services
