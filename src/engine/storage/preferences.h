// Small values that last from launch to launch: integers, floats and texts, by key.
//
// There is nothing to call to save them. The changes of one frame are saved together at its end, and are on
// the disk before a pause or the end of the launch. A key holds one value; asked for as another kind, it is
// absent. A file holding anything that these could not have written, such as a list, a number past the range
// of an int, or a key of another kind than the one it is known by, is damaged, and its backup serves.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/runtime.h"

namespace engine {

class DataFolder;

class Preferences : public Trackable {
 public:
  /// Over the installed data folder.
  static constexpr bool MadeOnFirstUse = true;
  static constexpr const char* FileName = "preferences.json";

  enum class Kind { Int, Float, Text };
  /// The kinds of keys that must hold one kind.
  using Kinds = std::map<std::string, Kind, std::less<>>;

  explicit Preferences(Kinds kinds = {});
  ~Preferences() override;

  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const {
    return Get(key, std::move(fallback));
  }
  /// For a value that is of use only from `low` to `high`: any other counts as absent.
  int GetIntWithin(std::string_view key, int low, int high, int fallback) const;
  /// For a place in a list of `count` entries: one that is past either end counts as absent.
  int GetIndex(std::string_view key, std::size_t count, int fallback = 0) const {
    return GetIntWithin(key, 0, static_cast<int>(count) - 1, fallback);
  }

  void SetInt(std::string_view key, int value) { Put(key, value); }
  /// A value that is not finite removes the key.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
  /// Stores a JSON number or text as its kind. Throws JsonError for anything else.
  void Set(std::string_view key, const Json& value);

  bool Has(std::string_view key) const { return _values.contains(key); }
  void Remove(std::string_view key);
  /// Everything, as one JSON object: the form of the file.
  Json All() const;

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Put(std::string_view key, Value value);
  void Read(const std::string& text);
  void SaveChanges();

  DataFolder& _folder;
  Kinds _kinds;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace engine
