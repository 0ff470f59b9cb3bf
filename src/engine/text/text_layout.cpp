/*
 * Turns marked-up text into placed glyphs and link areas within a box. LayOutText shapes the text
 * once, in shares of its size, then has BreakLines cut the same glyphs again for each smaller size
 * until the result fits or the smallest size is reached. Centred text goes through Balance after
 * that, since the size must be settled first. Only the last step multiplies by the size and places
 * lines from the top down.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/detail/font_face.h"
#include "engine/text/detail/shaping.h"

namespace engine {
namespace {

using detail::ShapedGlyph;

// Shares of the text's size.
constexpr float CapitalHeight = 0.714f;
constexpr float ShrinkStep = 0.96f;
constexpr float BalanceStep = 0.5f;
constexpr float Unlimited = std::numeric_limits<float>::max();

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  ///< Without trailing blanks.
};

/// Fills each line with as many words as `width` holds. A word wider than that sticks out.
std::vector<Line> BreakLines(const std::vector<ShapedGlyph>& glyphs, float width) {
  std::vector<Line> lines;
  Line line;
  // The line as it stood before its latest word. Its width leaves out the blanks in front of that
  // word, because only visible glyphs set a width.
  Line upToLastWord;
  float pen = 0;
  const auto close = [&](Line finished) {
    lines.push_back(finished);
    // Going back to the end of the finished line means that a word pushed off it is measured again
    // on the next one.
    line = upToLastWord = {finished.end, finished.end, 0};
    pen = 0;
  };
  while (line.end < glyphs.size()) {
    const ShapedGlyph& glyph = glyphs[line.end];
    if (glyph.startsWord) upToLastWord = line;
    ++line.end;
    pen += glyph.advance;
    if (!glyph.isBlank) line.width = pen;
    if (glyph.endsLine) {
      close(line);
    } else if (line.width > width && upToLastWord.end > line.begin) {
      // With advances of 1 and a width of 5, "aaa bbb" overflows at its last letter and closes as
      // glyphs 0 to 4, width 3. A line's first word has nothing before it to close, so it stays.
      close(upToLastWord);
    }
  }
  if (line.end > line.begin) lines.push_back(line);
  return lines;
}

// Needs at least one line, which BreakLines gives for any glyphs at all.
float Widest(const std::vector<Line>& lines) { return std::ranges::max(lines, {}, &Line::width).width; }

/// Evens out centred lines, so that the last is not a lone word.
std::vector<Line> Balance(const std::vector<ShapedGlyph>& glyphs, std::vector<Line> lines) {
  // Narrows by half a letter size at a time and keeps the last result that needed no further line.
  for (float width = Widest(lines) - BalanceStep; lines.size() > 1 && width > 0; width -= BalanceStep) {
    auto narrower = BreakLines(glyphs, width);
    if (narrower.size() > lines.size()) break;
    lines = std::move(narrower);
  }
  return lines;
}

/// Where content of length `used` begins in a box of length `room` that is centred on zero.
template <class Side>
float Start(Side side, float room, float used) {
  // Relies on the enums counting 0, 1, 2. With room 100 and 40 used, the content starts at -50,
  // -20 or 10.
  const float shareBefore = static_cast<float>(side) / 2;
  return -room / 2 + (room - used) * shareBefore;
}

}  // namespace

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const LinkArea& link : links) {
    if (glm::clamp(point, link.min, link.max) == point) return link.id;
  }
  return std::nullopt;
}

TextLayout LayOutText(const Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box) {
  const std::vector<TextSpan> spans = ParseMarkup(markup);
  const std::vector<ShapedGlyph> glyphs = detail::Shape(fonts, spans, style.typeface);
  TextLayout layout;
  layout.size = style.size;
  if (glyphs.empty() || style.size <= 0) return layout;

  float lineHeight = 0;
  for (const ShapedGlyph& glyph : glyphs)
    lineHeight = std::max(lineHeight, fonts.Face(glyph.face).LineHeight());

  // The tenth keeps the size above zero even when `minScale` is 0, as the box's width is divided
  // by it.
  const float smallest = std::max(style.size * style.minScale, style.size / 10);
  std::vector<Line> lines;
  while (true) {
    // A box 480 wide holds 10 units at size 48 and 20 at size 24, so shrinking can also save
    // lines.
    lines = BreakLines(glyphs, style.wrap ? box.x / layout.size : Unlimited);
    layout.extent = Vec2(Widest(lines), 1 + lineHeight * static_cast<float>(lines.size() - 1)) * layout.size;
    layout.fits = layout.extent.x <= box.x + 0.01f && layout.extent.y <= box.y + 0.01f;
    if (layout.fits || layout.size <= smallest) break;
    layout.size = std::max(layout.size * ShrinkStep, smallest);
  }
  if (style.align == TextAlign::Center) lines = Balance(glyphs, std::move(lines));
  layout.extent.x = Widest(lines) * layout.size;
  layout.lines = static_cast<int>(lines.size());

  const float size = layout.size;
  // Start counts from the low edge, so its negative is the text's top. Half a size below that lies
  // the middle of the first line.
  float middle = -Start(style.anchor, box.y, layout.extent.y) - size / 2;
  for (const Line& line : lines) {
    Vec2 pen{Start(style.align, box.x, line.width * size), middle - CapitalHeight * size / 2};
    for (size_t i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = glyphs[i];
      const TextSpan& span = spans[glyph.span];
      const float next = pen.x + glyph.advance * size;
      // Blanks are not drawn, but they move the pen and get link areas, so a link of several words
      // has no gaps.
      if (!glyph.isBlank)
        layout.glyphs.push_back({glyph.face, glyph.id, pen + glyph.offset * size, span.color});
      // A link is taller than its letters, to suit a finger.
      if (!span.link.empty())
        layout.links.push_back({span.link, {pen.x, middle - size}, {next, middle + size}});
      pen.x = next;
    }
    middle -= lineHeight * size;
  }
  return layout;
}

}  // namespace engine
