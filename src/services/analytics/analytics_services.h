// The two services that collect events and user properties.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "services/analytics/event_parameters.h"

namespace services {

/// Takes any names and values as they are.
class ProductAnalytics : public engine::Trackable {
 public:
  virtual void SetLogging(bool enabled) = 0;
  virtual void Start(const std::string& projectKey) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  /// Does nothing when the property has had a value, in this launch or an earlier one.
  virtual void SetOnceUserProperty(const std::string& key, const std::string& value) = 0;
};

/// Expects short lower-case names without spaces.
class PlatformAnalytics : public engine::Trackable {
 public:
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

}  // namespace services
