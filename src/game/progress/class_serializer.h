// Saves one object to a binary (CBOR) file "<folder>/<name>.dat" in the data folder, with all the promises of
// DataFolder. The saved type has `Json ToJson() const` and `static T FromJson(const Json&)`, which throws on
// what it cannot use. An empty name means the serializer's own.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace dorvane {

class ClassSerializer {
 public:
  static constexpr char FileExtension[] = ".dat";
  static constexpr char BaseFolderName[] = "SavedData";

  ClassSerializer(std::string fileName, std::string folderName)
      : _fileName(std::move(fileName)), _folderName(std::move(folderName)) {}

  template <class T>
  void SerializingClass(const T& serializingClass, const std::string& fileName = "") const {
    Save(fileName, serializingClass.ToJson());
  }

  /// Throws when the file is missing, or when neither it nor its last good copy holds a `T`.
  template <class T>
  T GetDeserializingClass(const std::string& fileName = "") const {
    std::optional<T> loaded;
    Load(fileName, [&](const Json& graph) { loaded = T::FromJson(graph); });
    return std::move(*loaded);
  }

  bool ExistsSerializationFile(const std::string& fileName = "") const;
  void DeleteFile(const std::string& fileName = "") const;

 private:
  std::string PathOf(const std::string& fileName) const;
  void Save(const std::string& fileName, const Json& graph) const;
  void Load(const std::string& fileName, const std::function<void(const Json&)>& read) const;

  std::string _fileName, _folderName;
};

}  // namespace dorvane
