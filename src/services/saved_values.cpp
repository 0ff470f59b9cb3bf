#include "services/saved_values.h"

#include "engine/core/runtime.h"
#include "engine/storage/data_folder.h"

namespace services {

using engine::DataFolder;
using engine::Json;

SavedValues::SavedValues(std::string fileName) : _fileName(std::move(fileName)) {
  engine::Use<DataFolder>().Load(_fileName,
                                 [this](const std::string& text) { _values = Json::Parse(text).AsObject(); });
}

void SavedValues::Set(const std::string& key, const Json& value) {
  if (std::exchange(_values[key], value) != value)
    engine::Use<DataFolder>().Save(_fileName, Json(_values).Dump());
}

}  // namespace services
