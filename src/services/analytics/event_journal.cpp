#include "services/analytics/event_journal.h"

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
  Json operator()(const std::vector<std::string>& texts) const { return JoinWithCommas(texts); }
  Json operator()(const auto& value) const { return value; }
};

/// Put together by hand, because a Json object would sort the parameters.
std::string LineOf(const JournalEntry& entry) {
  std::vector<std::string> parameters;
  for (const auto& [name, value] : entry.parameters)
    parameters.push_back(Json(name).Dump() + ":" + ToJson(value).Dump());
  const auto time =
      std::chrono::floor<std::chrono::seconds>(engine::Use<engine::Device>().Now().time_since_epoch());
  return fmt::format(R"({{"time":{},"service":"{}","{}":{},"params":{{{}}}}})", time.count(), entry.service,
                     entry.isUserProperty ? "user_property" : "event", Json(entry.name).Dump(),
                     JoinWithCommas(parameters)) +
         '\n';
}

}  // namespace

Json ToJson(const EventValue& value) { return std::visit(JsonForm{}, value); }

void EventJournal::RecordEvent(std::string service, std::string name, EventParameters parameters) {
  Record({std::move(service), std::move(name), std::move(parameters)});
}

void EventJournal::RecordUserProperty(std::string service, std::string key, std::string value) {
  Record({std::move(service), std::move(key), {{"value", std::move(value)}}, true});
}

void EventJournal::Record(const JournalEntry& entry) {
  const Condition condition = engine::Use<Conditions>().Of(Service::Analytics);
  if (condition == Condition::Failing || condition == Condition::Silent) return;
  Append(LineOf(entry));
  Recorded.Raise(entry);
}

void EventJournal::Append(const std::string& line) {
  const auto& folder = engine::Use<engine::DataFolder>();
  if (!folder.IsWritable()) return;
  const std::filesystem::path path = folder.Path() / "events.jsonl";

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const bool isFull = !error && size + line.size() > MaxFileBytes;
  if (isFull) std::filesystem::rename(path, folder.Path() / "events.old.jsonl", error);

  std::ofstream file(path, isFull ? std::ios::trunc : std::ios::app);
  if (!(file << line << std::flush) && !std::exchange(_hasWarned, true)) {
    engine::LogWarning("Events cannot be written to {}", path.string());
  }
}

}  // namespace services
