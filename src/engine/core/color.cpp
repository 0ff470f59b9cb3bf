/*
 * Turns a hex colour text into a Color, or into nothing if it is malformed.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping short means a character that is no hex digit, as in "#12345g".
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, static_cast<float>(value & 255) / 255);
}

}  // namespace engine
