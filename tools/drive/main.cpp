// dorvane-drive: the game, played by a script on standard input. See docs/drive.md.
#include <iostream>

#include "app/command_line.h"
#include "drive/arguments.h"
#include "drive/commands.h"

namespace dorvane::drive {
namespace {

// Answers each line before reading the next, until the input ends. A command that fails does not
// end the script.
int RunScript(const DriveOptions& options) {
  Driver driver(options);
  ExitOnMissingAsset();
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer. std::endl flushes each answer, so a program at the other end of a
    // pipe can read it before it sends its next command.
    if (!Arguments(line).AtEnd()) std::cout << RunCommand(driver, line).Dump() << std::endl;
  }
  // Only a crash makes the run fail. Failed commands show in their answers alone.
  return Use<Device>().HasCrashed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Checks the path while the options are read, before a driver exists.
std::filesystem::path ExistingFile(const std::string& path) {
  if (std::filesystem::exists(path)) return path;
  throw std::invalid_argument(fmt::format("There is no file {}", path));
}

}  // namespace
}  // namespace dorvane::drive

int main(int argc, char** argv) {
  using namespace dorvane;
  using namespace dorvane::drive;
  // The functions below hold this by reference, so it must outlive the program, and RunScript sees
  // what they have filled in.
  DriveOptions options;
  const Program program{
      "dorvane-drive",
      "Plays Dorvane without a window: one command a line in, one line of JSON out.",
      {{"--data", "DIR", "The data folder", [&](auto& value) { options.dataFolder = value; }, true},
       {"--seed", "N", "The random seed (1)", [&](auto& value) { options.seed = ParseSeed(value); }},
       {"--size", "WxH", "The screen's size (540x960)",
        [&](auto& value) { options.size = ParseSize(value); }},
       {"--lang", "CODE", "The system language (en)", [&](auto& value) { options.language = value; }},
       {"--date", "TIME", "The local time at launch",
        [&](auto& value) { options.date = ParseLocalTime(value); }},
       {"--remote", "FILE", "Run as a distribution build with these remote values",
        [&](auto& value) { options.remoteFile = ExistingFile(value); }}},
      [&] { return RunScript(options); }};
  return RunProgram(program, argc, argv);
}
