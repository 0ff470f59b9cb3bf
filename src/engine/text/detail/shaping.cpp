/*
 * Joins the spans into one UTF-16 text, finds where its lines may break, cuts it into runs that
 * share a font face, and has HarfBuzz shape each run. UTF-16 positions in the joined text tie the
 * steps together: the span table, the word starts and HarfBuzz's clusters all use them. Glyphs are
 * appended run by run, in the order of the text.
 */
#include "engine/text/detail/shaping.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "engine/text/detail/font_face.h"

namespace engine::detail {
namespace {

bool IsHangul(UChar32 character) { return ublock_getCode(character) == UBLOCK_HANGUL_SYLLABLES; }

/// Kana are Japanese alone; Chinese has none.
bool IsJapanese(const icu::UnicodeString& text) {
  for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UBlockCode block = ublock_getCode(text.char32At(at));
    if (block == UBLOCK_HIRAGANA || block == UBLOCK_KATAKANA) return true;
  }
  return false;
}

/// Japanese is broken between phrases, as its readers expect, and not between any two characters.
icu::BreakIterator& LineBreaks(const icu::UnicodeString& text) {
  const auto make = [](const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) throw std::runtime_error("The line-breaking rules could not be loaded.");
    return breaks;
  };
  // Made once per thread and then reused. setText changes the iterator, so threads cannot share
  // one, and a result holds until the next text is set on the same thread.
  thread_local const std::unique_ptr<icu::BreakIterator> plain = make(""), japanese = make("ja@lw=phrase");
  return IsJapanese(text) ? *japanese : *plain;
}

/// For each UTF-16 position, whether a line may begin there.
std::vector<bool> FindWordStarts(const icu::UnicodeString& text) {
  icu::BreakIterator& breaks = LineBreaks(text);
  breaks.setText(text);
  // One entry more than the text has units, because the last boundary is the end of the text.
  std::vector<bool> starts(static_cast<size_t>(text.length()) + 1);
  // The first call to next moves past position 0, so there is always a character before `at`, and
  // starts[0] stays false.
  for (int at = breaks.next(); at != icu::BreakIterator::DONE; at = breaks.next()) {
    // Korean may break between any two syllables, but short labels read better broken at blanks.
    starts[at] = !(IsHangul(text.char32At(at - 1)) && IsHangul(text.char32At(at)));
  }
  return starts;
}

class Shaper {
 public:
  Shaper(const Fonts& fonts, const std::vector<TextSpan>& spans) : _fonts(fonts) {
    for (size_t span = 0; span < spans.size(); ++span) {
      _text += icu::UnicodeString::fromUTF8(spans[span].text);
      // Fills just the positions added by this span: "ab" followed by "c" gives 0, 0, 1.
      _spanAt.resize(static_cast<size_t>(_text.length()), span);
    }
    // Needs the whole text, so that a tag in the middle of a word does not create a break.
    _wordStarts = FindWordStarts(_text);
  }

  // To be called once, since it moves the glyphs out.
  std::vector<ShapedGlyph> Run(Typeface typeface) {
    const auto faceAt = [&](int at) { return _fonts.FaceFor(_text.char32At(at), typeface); };
    for (int begin = 0, end = 0; begin < _text.length(); begin = end) {
      // The inner loop accepts the character at `begin` at least, so each run is at least one
      // character long and the outer loop ends.
      const int face = faceAt(begin);
      while (end < _text.length() && faceAt(end) == face) end = _text.moveIndex32(end, 1);
      ShapeRun(face, begin, end);
    }
    return std::move(_glyphs);
  }

 private:
  void ShapeRun(int faceIndex, int begin, int end) {
    const FontFace& face = _fonts.Face(faceIndex);
    const std::unique_ptr<hb_buffer_t, ReleaseWith<hb_buffer_destroy>> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text with the run marked in it. It can then take the neighbouring
    // characters into account, and its clusters count from the start of the text, not of the run.
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(_text.getBuffer()), _text.length(),
                        static_cast<unsigned>(begin), end - begin);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.Shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
      const unsigned at = infos[i].cluster;
      const UChar32 character = _text.char32At(static_cast<int>(at));
      // Several glyphs can share a cluster, such as a letter and its mark; a line may begin at the
      // first of them but not between them. Dividing by UnitsPerEm also applies the file's scale:
      // 600 units of 1000 at scale 1.15 advance by 0.69. A newline is both blank and the end of a
      // line.
      _glyphs.push_back({
          .face = faceIndex,
          .id = infos[i].codepoint,
          .span = _spanAt[at],
          .advance = static_cast<float>(places[i].x_advance) / face.UnitsPerEm(),
          .offset = Vec2(places[i].x_offset, places[i].y_offset) / face.UnitsPerEm(),
          .startsWord = _wordStarts[at] && (i == 0 || infos[i - 1].cluster != at),
          .isBlank = u_isUWhiteSpace(character) != 0,
          .endsLine = character == '\n',
      });
    }
  }

  const Fonts& _fonts;
  icu::UnicodeString _text;
  std::vector<size_t> _spanAt;
  std::vector<bool> _wordStarts;
  std::vector<ShapedGlyph> _glyphs;
};

}  // namespace

std::vector<ShapedGlyph> Shape(const Fonts& fonts, const std::vector<TextSpan>& spans, Typeface typeface) {
  return Shaper(fonts, spans).Run(typeface);
}

}  // namespace engine::detail
