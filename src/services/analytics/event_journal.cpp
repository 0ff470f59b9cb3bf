/*
 * Collects entries on the recording thread and has a second thread append them to a file. Record
 * puts them into _recorded, HandOver moves them to _handedOver at the Save phase, and Work takes
 * that list and passes it to Write. _recorded has no lock, so recording, HandOver and Flush belong
 * on one thread; _mutex guards _handedOver and _busy. The condition _changed serves both
 * directions: it wakes the writer when entries arrive, and Flush when they are written.
 */
#include "services/analytics/event_journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "services/conditions.h"

namespace services {
namespace {

using engine::Json;

struct JsonForm {
  Json operator()(std::nullptr_t) const { return {}; }
  // A list becomes one text and not a JSON array: "a" and "b" give "a,b".
  Json operator()(const std::vector<std::string>& texts) const { return JoinWithCommas(texts); }
  Json operator()(const auto& value) const { return value; }
};

constexpr std::size_t KeptNameBytes = 200;

std::string ValueText(const EventValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return Json::Quoted(*text);
  return ToJson(value).Dump();
}

/// Put together by hand, because a Json object would sort the parameters, and quickly, since thousands of
/// user properties may come in one frame.
std::string LineOf(const JournalEntry& entry, std::int64_t time) {
  std::string line = fmt::format(R"({{"time":{},"service":"{}","{}":)", time, entry.service,
                                 entry.isUserProperty ? "user_property" : "event");
  line += Json::Quoted(entry.name);
  line += R"(,"params":{)";
  for (const auto& [name, value] : entry.parameters) {
    // The brace comes last only before the first parameter, which therefore gets no comma.
    if (line.back() != '{') line += ',';
    line += Json::Quoted(name);
    line += ':';
    line += ValueText(value);
  }
  // This is plain text and not a format string, so both braces are written: one ends the
  // parameters, the other the whole object.
  line += "}}\n";
  return line;
}

std::string CappedLineOf(const JournalEntry& entry, std::int64_t time) {
  std::string line = LineOf(entry, time);
  if (line.size() <= EventJournal::MaxLineBytes) return line;
  // A line of 200000 bytes is over the cap of 131072, so its parameters give way to a single
  // cut_bytes of 200000. The size is cast because EventValue has no type for a size_t.
  JournalEntry cut{
      entry.service, entry.name.substr(0, KeptNameBytes), {{"cut_bytes", static_cast<double>(line.size())}}};
  cut.isUserProperty = entry.isUserProperty;
  return LineOf(cut, time);
}

}  // namespace

Json ToJson(const EventValue& value) { return std::visit(JsonForm{}, value); }

// _writer is the last member, so its thread starts when the mutex, the condition and the lists
// exist, and is joined before they are destroyed.
EventJournal::EventJournal() : _writer([this](const std::stop_token& stop) { Work(stop); }) {
  engine::Runtime::Current().On(engine::Phase::Save).Subscribe(*this, &EventJournal::HandOver);
}

EventJournal::~EventJournal() {
  Flush();
  _writer.request_stop();
}

void EventJournal::RecordEvent(std::string service, std::string name, EventParameters parameters) {
  Record({std::move(service), std::move(name), std::move(parameters)});
}

void EventJournal::RecordUserProperty(std::string service, std::string key, std::string value) {
  Record({std::move(service), std::move(key), {{"value", std::move(value)}}, true});
}

void EventJournal::Record(JournalEntry entry) {
  const Condition condition = engine::Use<Conditions>().Of(Service::Analytics);
  // The entry is dropped here without a Recorded event, so listeners see just what goes on towards
  // the file.
  if (condition == Condition::Failing || condition == Condition::Silent) return;
  // Has to come before the entry is moved into the list below.
  Recorded.Raise(entry);
  const auto time =
      std::chrono::floor<std::chrono::seconds>(engine::Use<engine::Device>().Now().time_since_epoch());
  _recorded.push_back({std::move(entry), time.count()});
}

void EventJournal::HandOver() {
  if (_recorded.empty()) return;
  const auto& folder = engine::Use<engine::DataFolder>();
  // Entries that have nowhere to go are dropped, or the list would grow with every frame.
  if (!folder.IsWritable()) return _recorded.clear();
  const std::lock_guard lock(_mutex);
  _folder = folder.Path();
  std::ranges::move(_recorded, std::back_inserter(_handedOver));
  _recorded.clear();
  _changed.notify_all();
}

void EventJournal::Flush() {
  HandOver();
  std::unique_lock lock(_mutex);
  // An empty list is not enough, since the writer empties it before it starts to write; _busy
  // covers that time.
  _changed.wait(lock, [this] { return _handedOver.empty() && !_busy; });
}

void EventJournal::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request the wait still returns true while entries are left, so they are written
  // before the loop ends.
  while (_changed.wait(lock, stop, [this] { return !_handedOver.empty(); })) {
    const std::vector<Timed> entries = std::exchange(_handedOver, {});
    // Set under the same lock that emptied the list, so Flush cannot see both as finished in
    // between. The lock is then released so that a slow disk does not hold up HandOver.
    _busy = true;
    lock.unlock();
    Write(entries);
    lock.lock();
    _busy = false;
    _changed.notify_all();
  }
}

void EventJournal::Write(const std::vector<Timed>& entries) {
  const std::filesystem::path path = _folder / "events.jsonl";
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  // A file that does not exist yet is reported as an error, and counts as empty.
  if (error) size = 0;
  std::ofstream file(path, std::ios::app);
  for (const auto& [entry, time] : entries) {
    const std::string line = CappedLineOf(entry, time);
    // With 1000000 bytes in the file, a line of 50000 would pass the cap of 1048576, so the file
    // is first renamed, replacing the older events.old.jsonl. The line cap is far below the file
    // cap, so a fresh file has room for the line.
    if (size + line.size() > MaxFileBytes) {
      file.close();
      std::filesystem::rename(path, _folder / "events.old.jsonl", error);
      file.open(path, std::ios::trunc);
      size = 0;
    }
    file << line;
    size += line.size();
  }
  // Flushing first brings out failures that the buffer still hides. The warning is given once for
  // the journal's lifetime, not for each batch.
  if (!(file << std::flush) && !std::exchange(_hasWarned, true)) {
    engine::LogWarning("Events cannot be written to {}", path.string());
  }
}

}  // namespace services
