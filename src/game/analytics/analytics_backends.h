// Where AnalyticsManager sends its events: the two analytics services and the log.
#pragma once

#include <string>

#include "game/analytics/firebase_availability.h"
#include "services/analytics/event_parameters.h"

namespace dorvane {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void SetOnceUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void LogEvent(const std::string& eventName, const services::EventParameters& parameters) = 0;
};

/// Hands everything to the product analytics unchanged.
class AmplitudeAnalytics : public Analytics {
 public:
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void SetOnceUserProperty(const std::string& key, const std::string& value) override;
  void LogEvent(const std::string& eventName, const services::EventParameters& parameters) override;
};

/// Sends to the platform's analytics, with normalised names and every value as a text. Drops whatever comes
/// while the platform is not available.
class FirebaseAnalyticsImpl : public Analytics {
 public:
  /// `firebaseAvailability` must outlive this.
  explicit FirebaseAnalyticsImpl(const FirebaseAvailability& firebaseAvailability)
      : _firebaseAvailability(firebaseAvailability) {}

  void SetUserProperty(const std::string& key, const std::string& value) override;
  /// The platform has no once-only form, so this overwrites too.
  void SetOnceUserProperty(const std::string& key, const std::string& value) override {
    SetUserProperty(key, value);
  }
  void LogEvent(const std::string& eventName, const services::EventParameters& parameters) override;

 private:
  const FirebaseAvailability& _firebaseAvailability;
};

class LoggingAnalytics : public Analytics {
 public:
  explicit LoggingAnalytics(bool enabled) : _enabled(enabled) {}

  void SetUserProperty(const std::string& key, const std::string& value) override;
  void SetOnceUserProperty(const std::string& key, const std::string& value) override;
  void LogEvent(const std::string& eventName, const services::EventParameters& parameters) override;

 private:
  void Write(const std::string& line) const;

  bool _enabled;
};

}  // namespace dorvane
