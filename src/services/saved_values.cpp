/*
 * Holds a map of JSON values in memory, filled from the file on construction and written back only
 * when Set has changed something. Saving happens in the runtime's Save phase, when the device
 * suspends and on destruction.
 */
#include "services/saved_values.h"

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"

namespace services {

using engine::DataFolder;
using engine::Json;

SavedValues::SavedValues(std::string fileName, std::function<bool(const Json&)> fits)
    : _fileName(std::move(fileName)) {
  engine::Use<DataFolder>().Load(_fileName, [&](const std::string& text) {
    Json::Fields values = Json::Parse(text).AsObject();
    for (const auto& [key, value] : values) {
      // The check covers the whole file before _values is touched, so a refused file leaves
      // nothing half loaded.
      if (!fits(value)) throw engine::JsonError(fmt::format("\"{}\" holds what was never saved there", key));
    }
    _values = std::move(values);
  });
  engine::Runtime::Current().On(engine::Phase::Save).Subscribe(*this, &SavedValues::SaveChanges);
  engine::Use<engine::Device>().suspending.Subscribe(*this, [this] {
    SaveChanges();
    // The flush must follow the save, or the changes just handed over would not be part of it.
    engine::Use<DataFolder>().Flush();
  });
}

SavedValues::~SavedValues() { SaveChanges(); }

void SavedValues::Set(const std::string& key, const Json& value) {
  const auto found = _values.find(key);
  // Setting an equal value again does not cause a write.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(key, value);
  _changed = true;
}

// As Json(_values).Dump(), but quicker for many values: thousands of user properties may come in one frame.
void SavedValues::SaveChanges() {
  if (!std::exchange(_changed, false)) return;
  std::string text = "{";
  for (const auto& [key, value] : _values) {
    // Only the opening brace is there before the first entry, so the comma goes between entries:
    // {"required":true,"agreed":false}.
    if (text.size() > 1) text += ',';
    text += Json::Quoted(key);
    text += ':';
    text += value.IsString() ? Json::Quoted(value.AsString()) : value.Dump();
  }
  engine::Use<DataFolder>().Save(_fileName, text + '}');
}

}  // namespace services
