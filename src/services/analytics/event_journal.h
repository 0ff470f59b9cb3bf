// Where the local analytics, attribution and social services put what they are sent: one JSON object a line,
// in events.jsonl in the data folder. A full file becomes events.old.jsonl, so the two never outgrow twice
// the cap.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "services/analytics/event_parameters.h"

namespace services {

struct JournalEntry {
  /// "product", "platform", "attribution" or "social".
  std::string service;
  std::string name;
  EventParameters parameters;
  /// Then `name` is the property's, and the one parameter is its "value".
  bool isUserProperty = false;
};

engine::Json ToJson(const EventValue& value);

class EventJournal {
 public:
  static constexpr bool MadeOnFirstUse = true;
  static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

  engine::Event<const JournalEntry&> Recorded;

  void RecordEvent(std::string service, std::string name, EventParameters parameters = {});
  void RecordUserProperty(std::string service, std::string key, std::string value);

 private:
  void Record(const JournalEntry& entry);
  void Append(const std::string& line);

  bool _hasWarned = false;
};

}  // namespace services
