/*
 * Adapts one set of analytics calls to three receivers. The product analytics gets names and
 * values as they come, while the platform's analytics gets normalised names and text values, and
 * only once Firebase is initialised. The log gets one line per call if it is enabled. Nothing is
 * queued here, so a call that is dropped is not sent later.
 */
#include "game/analytics/analytics_backends.h"

#include "game/analytics/firebase_extensions.h"
#include "services/analytics/analytics_services.h"

namespace dorvane {
namespace {

// Visitor that turns an event value into text. The two exact overloads win over the generic one,
// so null gives "no-value" and a list is joined, while the number 12 gives "12".
struct ValueText {
  std::string operator()(std::nullptr_t) const { return "no-value"; }
  std::string operator()(const std::vector<std::string>& texts) const {
    return services::JoinWithCommas(texts);
  }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void AmplitudeAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  Use<services::ProductAnalytics>().SetUserProperty(key, value);
}

void AmplitudeAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
  Use<services::ProductAnalytics>().SetOnceUserProperty(key, value);
}

void AmplitudeAnalytics::LogEvent(const std::string& eventName, const services::EventParameters& parameters) {
  Use<services::ProductAnalytics>().LogEvent(eventName, parameters);
}

void FirebaseAnalyticsImpl::SetUserProperty(const std::string& key, const std::string& value) {
  // Asked on every call, not once at construction, so sending begins as soon as the platform
  // reports itself ready.
  if (!_firebaseAvailability.FirebaseInitialized()) return;
  Use<services::PlatformAnalytics>().SetUserProperty(
      FirebaseExtensions::NormalizeUserPropertyKeyNameForFirebase(key), value);
}

void FirebaseAnalyticsImpl::LogEvent(const std::string& eventName,
                                     const services::EventParameters& parameters) {
  if (!_firebaseAvailability.FirebaseInitialized()) return;
  services::EventParameters texts;
  for (const auto& [name, value] : parameters) {
    // The comparison below uses the normalised key, so any name that normalises to "value" is
    // renamed too.
    const std::string key = FirebaseExtensions::NormalizeEventKeyNameForFirebase(name);
    // The platform keeps the name "value" for amounts of money.
    texts.push_back({key == "value" ? "param_value" : key, std::visit(ValueText{}, value)});
  }
  Use<services::PlatformAnalytics>().LogEvent(FirebaseExtensions::NormalizeEventKeyNameForFirebase(eventName),
                                              texts);
}

void LoggingAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  Write(fmt::format("SetUserProperty: ({}, {})", key, value));
}

void LoggingAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
  Write(fmt::format("SetOnceUserProperty: ({}, {})", key, value));
}

void LoggingAnalytics::LogEvent(const std::string& eventName,
                                const services::EventParameters& /*parameters*/) {
  // Only the name is written; the parameters do not appear in the log.
  Write(eventName);
}

void LoggingAnalytics::Write(const std::string& line) const {
  // The switch is tested here alone, so callers format their line even when logging is off.
  if (_enabled) LogInfo("[Analytics Manager]: {}", line);
}

}  // namespace dorvane
