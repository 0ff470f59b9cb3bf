/*
 * Passes the events and user properties of both services to the one EventJournal, where the tags
 * "product" and "platform" tell them apart.
 */
#include "services/analytics/local_analytics.h"

#include "engine/core/runtime.h"
#include "services/analytics/event_journal.h"

namespace services {

using engine::Use;

void LocalProductAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  Use<EventJournal>().RecordEvent("product", name, parameters);
}

void LocalProductAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  // Saved even when the journal drops the record, so a later SetOnceUserProperty for this key does
  // nothing.
  _userProperties.Set(key, value);
  Use<EventJournal>().RecordUserProperty("product", key, value);
}

void LocalProductAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
  // Relies on SetUserProperty to save the key: after "1", a second call with "2" changes and
  // records nothing.
  if (!_userProperties.Has(key)) SetUserProperty(key, value);
}

void LocalPlatformAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  Use<EventJournal>().RecordEvent("platform", name, parameters);
}

void LocalPlatformAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  Use<EventJournal>().RecordUserProperty("platform", key, value);
}

}  // namespace services
