/*
 * Turns a program's option list into a CLI11 parser, runs the program and folds failures into one
 * line and an exit code. Option callbacks run during parsing, so an exception from ParseSeed or
 * ParseSize ends as a usage error and the program itself is never entered.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace dorvane {
namespace {

constexpr int FailureCode = 1;
constexpr int UsageCode = 2;
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

void Complain(std::string_view message) { fmt::print(stderr, "error: {}\n", message); }

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars skips no spaces, and the end check refuses trailing text, so "12x" and "" both give
  // nothing, as does a number too large for T.
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
  CLI::App parser(program.description, program.name);
  for (const Option& option : program.options) {
    parser.add_option_function<std::string>(option.name, option.take, option.help)
        ->type_name(option.valueName)
        ->required(option.required);
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Asking for help arrives as an exception too. It derives from std::exception, so it has to be
    // caught before the general handler.
    return parser.exit(help);
  } catch (const std::exception& error) {
    Complain(fmt::format("{} (see {} --help)", error.what(), program.name));
    return UsageCode;
  }

  try {
    return program.run();
  } catch (const std::exception& error) {
    Complain(error.what());
    return FailureCode;
  }
}

void ExitOnMissingAsset() {
  engine::Use<engine::Resources>().whenMissing = [](const std::string& message) {
    Complain(message);
    // _Exit runs no destructors, so the saves must be flushed by hand first.
    engine::Use<engine::DataFolder>().Flush();
    std::_Exit(FailureCode);
  };
}

std::uint64_t ParseSeed(const std::string& text) {
  if (const auto seed = ParseWhole<std::uint64_t>(text)) return *seed;
  throw std::invalid_argument(fmt::format("The seed \"{}\" is not a whole number", text));
}

glm::ivec2 ParseSize(const std::string& text) {
  const std::string_view view = text;
  const size_t cross = view.find('x');
  // A part that does not parse becomes 0, which is below SmallestSide, so the one range check also
  // refuses bad text and a missing "x".
  const int width = ParseWhole<int>(view.substr(0, cross)).value_or(0);
  const int height = cross == view.npos ? 0 : ParseWhole<int>(view.substr(cross + 1)).value_or(0);
  if (std::min(width, height) >= SmallestSide && std::max(width, height) <= LargestSide)
    return {width, height};
  throw std::invalid_argument(fmt::format("The size \"{}\" is not WIDTHxHEIGHT, each from {} to {}", text,
                                          SmallestSide, LargestSide));
}

}  // namespace dorvane
