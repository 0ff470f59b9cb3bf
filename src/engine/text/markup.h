// The tags a text may carry: <#RRGGBB> or <color=#RRGGBB> up to </color>, and <link="id"> up to </link>.
// Anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A stretch of text with one colour and one link.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  std::string link;
};

std::vector<TextSpan> ParseMarkup(std::string_view markup);

/// What the reader sees: the text without its tags.
std::string StripMarkup(std::string_view markup);

}  // namespace engine
