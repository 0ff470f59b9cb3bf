// The two analytics services, writing to the event journal.
#pragma once

#include "services/analytics/analytics_services.h"
#include "services/saved_values.h"

namespace services {

class LocalProductAnalytics : public ProductAnalytics {
 public:
  // The journal is this service's log, and needs no key.
  void SetLogging(bool /*enabled*/) override {}
  void Start(const std::string& /*projectKey*/) override {}

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void SetOnceUserProperty(const std::string& key, const std::string& value) override;

 private:
  SavedValues _userProperties{"user_properties.json",
                              [](const engine::Json& value) { return value.IsString(); }};
};

class LocalPlatformAnalytics : public PlatformAnalytics {
 public:
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
};

}  // namespace services
