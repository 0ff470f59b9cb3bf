/*
 * Turns a table of events into two C++ headers, in three stages: parse the rows, build each text
 * in memory, write the files. Both generators work from the same parsed rows, so the operations in
 * the interface and the constants in Events match by name. The whole table is read before anything
 * is written, so an unreadable table leaves earlier output as it was. Texts from the table go into
 * the declarations unchecked, so names and types must be valid C++.
 */
#include "game/analytics/generation_interface.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace dorvane {
namespace {

constexpr char OutputFolder[] = "Packages/QuillmarAnalyticsPackage/Runtime/EventsInterface";
constexpr int MaxParameters = 3;

struct Parameter {
  std::string name;
  std::string type;
  std::string description;
};

struct Row {
  std::string operation;
  std::string eventName;
  std::string summary;
  std::vector<Parameter> parameters;
};

// A line may end early: reading past its last field gives empty strings, not an error. Fields
// after the third parameter are ignored.
Row ParseRow(const std::string& line) {
  std::istringstream fields(line);
  const auto next = [&fields] {
    std::string field;
    std::getline(fields, field, '\t');
    return field;
  };
  // Braces guarantee evaluation from left to right, so each next() takes the following column.
  // Parentheses would leave that order open and could mix the columns up.
  Row row{next(), next(), next(), {}};
  for (int i = 0; i < MaxParameters; ++i) {
    Parameter parameter{next(), next(), next()};
    // The three columns of an unnamed parameter have been consumed by now, so skipping it keeps
    // the later ones aligned.
    if (!parameter.name.empty()) row.parameters.push_back(std::move(parameter));
  }
  return row;
}

std::vector<Row> ParseTable(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  std::vector<Row> rows;
  std::string line;
  std::getline(file, line);  // The header.
  while (std::getline(file, line)) {
    // A table with Windows line ends leaves a carriage return here, which would otherwise stick to
    // the last field and hide an empty line.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) rows.push_back(ParseRow(line));
  }
  return rows;
}

std::string GenerateInterface(const std::vector<Row>& rows) {
  std::string text =
      "#pragma once\n\n#include <string>\n\nclass IAnalytics {\n public:\n  virtual ~IAnalytics() = "
      "default;\n";
  for (const Row& row : rows) {
    text += fmt::format("\n  /// {}\n", row.summary);
    std::vector<std::string> declarations;
    for (const Parameter& parameter : row.parameters) {
      text += fmt::format("  /// @param {} {}\n", parameter.name, parameter.description);
      declarations.push_back(parameter.type + " " + parameter.name);
    }
    // A row for LevelPaused with one parameter, level of type int, gives "virtual void
    // LevelPaused(int level) = 0;". With no parameters the brackets stay empty.
    text += fmt::format("  virtual void {}({}) = 0;\n", row.operation, fmt::join(declarations, ", "));
  }
  return text + "};\n";
}

std::string GenerateEventsStruct(const std::vector<Row>& rows) {
  std::ostringstream text;
  text << "#pragma once\n\nnamespace Events {\n";
  for (const Row& row : rows) {
    // std::quoted adds the quotation marks and puts a backslash before any quote or backslash
    // inside the name.
    text << "inline constexpr char " << row.operation << "[] = " << std::quoted(row.eventName) << ";\n";
  }
  text << "}  // namespace Events\n";
  return text.str();
}

void CreateFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path);
  // The flush brings a failed write to light while it can still be thrown. Left to the destructor,
  // it would pass unnoticed.
  if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

void GenerationInterface::StartGenerations(const std::filesystem::path& root) const {
  // NewPath is used as it stands and is not joined to `root`, so a relative one counts from the
  // working directory.
  const std::vector<Row> rows = ParseTable(NewPath);
  CreateFile(root / OutputFolder / "IAnalytics.h", GenerateInterface(rows));
  CreateFile(root / OutputFolder / "Events.h", GenerateEventsStruct(rows));
}

}  // namespace dorvane
