/*
 * Takes one line of text apart, word by word. The constructor trims both ends and each read trims
 * what it leaves, so the rest is empty exactly when no argument remains. It is only a view, so the
 * line must outlive the reader; the words given out are copies.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace dorvane::drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
/// Far more than any screen's pixels or any script's seconds, and small enough to count in frames.
constexpr double LargestNumber = 1e7;

std::string_view Trimmed(std::string_view text) {
  // For nothing but blanks, the first search finds no position and min drops the whole text; the
  // second's npos plus one wraps to 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

std::string Arguments::Word() {
  if (AtEnd()) throw std::invalid_argument("An argument is missing");
  const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
  _rest = Trimmed(_rest.substr(word.size()));
  return std::string(word);
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  std::string word = Word();
  if (std::ranges::find(choices, word) != choices.end()) return word;
  throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", word, fmt::join(choices, ", ")));
}

double Arguments::Number() {
  const std::string word = Word();
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The parse must end at the word's terminator, so "12px" is refused; "nan" parses but fails the
  // comparison.
  if (error == std::errc() && *end == '\0' && std::abs(value) <= LargestNumber) return value;
  throw std::invalid_argument(fmt::format("\"{}\" is not a usable number", word));
}

engine::Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

std::string Arguments::Rest() {
  if (AtEnd()) throw std::invalid_argument("An argument is missing");
  return std::string(std::exchange(_rest, {}));
}

}  // namespace dorvane::drive
