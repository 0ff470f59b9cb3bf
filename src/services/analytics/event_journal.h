// Where the local analytics, attribution and social services put what they are sent: one JSON object a line,
// in events.jsonl in the data folder. A full file becomes events.old.jsonl, so the two never outgrow twice
// the cap. A line is never longer than its own cap: an entry that would be keeps its service and the start of
// its name, and says how long it was. The entries of a frame are handed over together at its end, and put
// into lines and written off the main thread: a frame may bring thousands.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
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

class EventJournal : public engine::Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  static constexpr std::uintmax_t MaxFileBytes = 1 << 20;
  static constexpr std::size_t MaxLineBytes = 1 << 17;

  EventJournal();
  ~EventJournal() override;

  engine::Event<const JournalEntry&> Recorded;

  void RecordEvent(std::string service, std::string name, EventParameters parameters = {});
  void RecordUserProperty(std::string service, std::string key, std::string value);
  /// Returns once all that was recorded is in the file.
  void Flush();

 private:
  struct Timed {
    JournalEntry entry;
    std::int64_t time;
  };

  void Record(JournalEntry entry);
  /// Hands over what the frame recorded.
  void HandOver();
  void Work(const std::stop_token& stop);
  void Write(const std::vector<Timed>& entries);

  std::vector<Timed> _recorded;
  std::mutex _mutex;
  std::filesystem::path _folder;
  std::condition_variable_any _changed;
  std::vector<Timed> _handedOver;
  bool _busy = false;
  bool _hasWarned = false;
  std::jthread _writer;
};

}  // namespace services
