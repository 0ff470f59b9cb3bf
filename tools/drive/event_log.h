// A module that collects the events sent to the local services, from the start of the launch.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "services/analytics/event_journal.h"

namespace dorvane::drive {

class EventLog : public engine::Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  using Entry = services::JournalEntry;

  EventLog() {
    engine::Use<services::EventJournal>().Recorded.Subscribe(*this, [this](const Entry& entry) {
      if (!entry.isUserProperty) _entries.push_back(entry);
    });
  }

  /// Removes and returns the events of one service, or of all when none is named.
  std::vector<Entry> Take(std::string_view service = {}) {
    std::vector<Entry> taken;
    for (Entry& entry : std::exchange(_entries, {})) {
      (service.empty() || entry.service == service ? taken : _entries).push_back(std::move(entry));
    }
    return taken;
  }

 private:
  std::vector<Entry> _entries;
};

}  // namespace dorvane::drive
