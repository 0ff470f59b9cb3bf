// A few values that a local service remembers between launches, in a file of its own in the data folder. The
// changes of a frame are saved together at its end, however many there are.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/runtime.h"

namespace services {

class SavedValues : public engine::Trackable {
 public:
  /// A file holding a value that `fits` refuses is damaged, and its backup serves.
  SavedValues(std::string fileName, std::function<bool(const engine::Json&)> fits);
  ~SavedValues() override;

  bool Has(const std::string& key) const { return _values.contains(key); }
  /// Null when there is none.
  engine::Json Get(const std::string& key) const { return Has(key) ? _values.at(key) : engine::Json(); }
  void Set(const std::string& key, const engine::Json& value);

 private:
  void SaveChanges();

  std::string _fileName;
  engine::Json::Fields _values;
  bool _changed = false;
};

}  // namespace services
