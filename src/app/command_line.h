// What the game and its tools have in common as programs: their options, and how they fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace dorvane {

struct Option {
  std::string name;       ///< Such as "--data".
  std::string valueName;  ///< Such as "DIR".
  std::string help;
  std::function<void(const std::string& value)> take;  ///< Throws when the value is no good.
  bool required = false;
};

struct Program {
  std::string name;
  std::string description;
  std::vector<Option> options;
  std::function<int()> run;
};

/// Reads the options, runs the program and returns its exit code. A bad option or an exception becomes one
/// line on standard error and a code that is not zero.
int RunProgram(const Program& program, int argc, char** argv);

/// For the rest of this launch, a missing asset ends the process in the same way, wherever it is asked for.
void ExitOnMissingAsset();

/// These throw when the text is anything but one such value. A size is written "540x960".
std::uint64_t ParseSeed(const std::string& text);
glm::ivec2 ParseSize(const std::string& text);

}  // namespace dorvane
