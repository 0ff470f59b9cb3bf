/*
 * Turns a JSON graph into CBOR bytes and back, and leaves storage to DataFolder. Saving, loading
 * and deleting all build their path through PathOf, so one name leads to one file.
 */
#include "game/progress/class_serializer.h"

#include "engine/storage/data_folder.h"

namespace dorvane {

std::string ClassSerializer::PathOf(const std::string& fileName) const {
  return _folderName + '/' + (fileName.empty() ? _fileName : fileName) + FileExtension;
}

void ClassSerializer::Save(const std::string& fileName, const Json& graph) const {
  Use<DataFolder>().Save(PathOf(fileName), graph.ToCbor());
}

void ClassSerializer::Load(const std::string& fileName, const std::function<void(const Json&)>& read) const {
  const std::string path = PathOf(fileName);
  // Decoding runs inside the callback, so bytes that cannot be used make it throw while DataFolder
  // is still loading.
  if (!Use<DataFolder>().Load(path, [&](const std::string& bytes) { read(Json::FromCbor(bytes)); })) {
    throw std::runtime_error(fmt::format("The save file {} is missing or damaged", path));
  }
}

bool ClassSerializer::ExistsSerializationFile(const std::string& fileName) const {
  DataFolder& folder = Use<DataFolder>();
  std::error_code ignored;
  // The check also creates the folder when it can; an error is ignored, as the answer comes from
  // Exists alone.
  if (folder.IsWritable()) std::filesystem::create_directories(folder.Path() / _folderName, ignored);
  return folder.Exists(PathOf(fileName));
}

void ClassSerializer::DeleteFile(const std::string& fileName) const {
  if (ExistsSerializationFile(fileName)) Use<DataFolder>().Remove(PathOf(fileName));
}

}  // namespace dorvane
