/*
 * Holds numbers and texts by key in memory and stores them as one JSON object in a single file.
 * Changes raise `_changed`, and SaveChanges writes the whole object if it is set: at the Save
 * phase, on suspending and at destruction. Loading hands the text to Read, which accepts or
 * refuses it as a whole.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <utility>

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"

namespace engine {

Preferences::Preferences(Kinds kinds) : _folder(Use<DataFolder>()), _kinds(std::move(kinds)) {
  _folder.Load(FileName, [this](const std::string& text) { Read(text); });
  _changed = false;

  Runtime::Current().On(Phase::Save).Subscribe(*this, &Preferences::SaveChanges);
  Use<Device>().suspending.Subscribe(*this, [this] {
    SaveChanges();
    // The save is only queued for the writer's thread, so the flush waits for it before the
    // handler returns.
    _folder.Flush();
  });
}

Preferences::~Preferences() { SaveChanges(); }

int Preferences::GetIntWithin(std::string_view key, int low, int high, int fallback) const {
  const int value = GetInt(key, fallback);
  // A value out of range gives the fallback, not the nearer bound: 9 within 1 to 5, with fallback
  // 3, gives 3.
  return value >= low && value <= high ? value : fallback;
}

void Preferences::SetFloat(std::string_view key, float value) {
  // Read refuses a number that is not finite, and the whole file with it, so such a value clears
  // the key instead.
  if (std::isfinite(value)) {
    Put(key, value);
  } else {
    Remove(key);
  }
}

void Preferences::Set(std::string_view key, const Json& value) {
  if (value.IsInteger()) {
    SetInt(key, value.AsInt());
  } else if (value.IsNumber()) {
    SetFloat(key, value.AsFloat());
  } else if (value.IsString()) {
    SetString(key, value.AsString());
  } else {
    throw JsonError("a preference is a number or a text");
  }
}

void Preferences::Put(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // An equal value leaves `_changed` alone and so causes no write.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed = true;
}

void Preferences::Remove(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed = true;
}

Json Preferences::All() const {
  Json all = Json::Fields{};
  for (const auto& [key, value] : _values) {
    all[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return all;
}

// What these wrote holds only numbers within their range and texts, each key of its kind: a file that holds
// anything else is not one that they wrote. The whole file is damaged then, and its backup serves.
void Preferences::Read(const std::string& text) {
  const Json file = Json::Parse(text);
  std::map<std::string, Value, std::less<>> values;
  for (const auto& [key, value] : file.AsObject()) {
    Value held;
    if (value.IsInteger() && std::in_range<int>(value.AsInt64())) {
      held = value.AsInt();
    } else if (!value.IsInteger() && value.IsNumber() && std::isfinite(value.AsFloat())) {
      held = value.AsFloat();
    } else if (value.IsString()) {
      held = value.AsString();
    } else {
      throw JsonError(fmt::format("\"{}\" is not a number or a text that the game saves", key));
    }
    const auto kind = _kinds.find(key);
    // The index of the held alternative is compared, so Kind must list its values in the order of
    // Value's types. A key that `_kinds` lacks may be of any kind.
    if (kind != _kinds.end() && static_cast<Kind>(held.index()) != kind->second)
      throw JsonError(fmt::format("\"{}\" is not of its kind", key));
    values.emplace(key, std::move(held));
  }
  // Assigned at the end, so that a throw part way leaves the old values untouched when the backup
  // is read next.
  _values = std::move(values);
}

void Preferences::SaveChanges() {
  if (std::exchange(_changed, false)) _folder.Save(FileName, All().Dump() + '\n');
}

}  // namespace engine
