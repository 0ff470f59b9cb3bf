// A few values that a local service remembers between launches, in a file of its own in the data folder.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace services {

class SavedValues {
 public:
  explicit SavedValues(std::string fileName);

  bool Has(const std::string& key) const { return _values.contains(key); }
  /// Null when there is none.
  engine::Json Get(const std::string& key) const { return Has(key) ? _values.at(key) : engine::Json(); }
  void Set(const std::string& key, const engine::Json& value);

 private:
  std::string _fileName;
  engine::Json::Fields _values;
};

}  // namespace services
