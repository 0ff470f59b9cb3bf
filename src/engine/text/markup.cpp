/*
 * Reads the text from the front and starts a new span at each recognised tag. The last span
 * doubles as the current state: SpanAfter copies from it whichever of colour and link the tag
 * leaves alone. Tags do not nest, so a closing tag clears its value and does not bring back an
 * earlier one.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace engine {
namespace {

std::optional<Color> ParseColorTag(std::string_view tag) {
  if (tag.starts_with("color=")) tag.remove_prefix(std::string_view("color=").size());
  // The length is checked first, so front is not called on an empty tag.
  if (tag.size() != std::string_view("#RRGGBB").size() || tag.front() != '#') return std::nullopt;
  unsigned rgb = 0;
  const char* end = tag.data() + tag.size();
  // Parsing stops at the first character that is no hex digit, so reaching the end proves all six.
  if (std::from_chars(tag.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Rgb(rgb);
}

std::optional<std::string_view> ParseLinkTag(std::string_view tag) {
  constexpr std::string_view Opening = "link=\"";
  // A tag as short as the opening would have its one quote counted twice.
  if (tag.size() <= Opening.size() || !tag.starts_with(Opening) || !tag.ends_with('"')) return std::nullopt;
  return tag.substr(Opening.size(), tag.size() - Opening.size() - 1);
}

/// The empty span that follows `tag`, or nothing when it is no tag of ours.
std::optional<TextSpan> SpanAfter(std::string_view tag, const TextSpan& current) {
  if (tag == "/color") return TextSpan{"", std::nullopt, current.link};
  if (tag == "/link") return TextSpan{"", current.color, ""};
  if (const auto color = ParseColorTag(tag)) return TextSpan{"", color, current.link};
  if (const auto link = ParseLinkTag(tag)) return TextSpan{"", current.color, std::string(*link)};
  return std::nullopt;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
  std::vector<TextSpan> spans(1);
  while (!markup.empty()) {
    const size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
    auto next =
        close == std::string_view::npos ? std::nullopt : SpanAfter(markup.substr(1, close - 1), spans.back());
    if (next) {
      spans.push_back(std::move(*next));
      markup.remove_prefix(close + 1);
    } else {
      // Just the bracket becomes text, so in "<b<#FF0000>" the colour tag is still found.
      spans.back().text += markup.front();
      markup.remove_prefix(1);
    }
  }
  // Left until the end, because the loop needs even an empty last span for its state.
  std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
  return spans;
}

std::string StripMarkup(std::string_view markup) {
  std::string text;
  for (const TextSpan& span : ParseMarkup(markup)) text += span.text;
  return text;
}

}  // namespace engine
