// The fonts of one launch. Each typeface is a chain of font files, and every character is taken from the
// first file that has it: the typeface's own (Latin, Greek, Cyrillic), then Thai, then the three bold faces
// of Han characters, kana and Hangul, the language's own first. A file that cannot be opened throws at
// construction, naming it and its package.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

namespace detail {
class FontFace;
}

/// Chinese, Japanese and Korean draw many of the same characters with shapes of their own.
enum class HanShapes { Chinese, Japanese, Korean };

class Fonts {
 public:
  explicit Fonts(const std::filesystem::path& folder = "/usr/share/fonts");
  ~Fonts();

  /// Whether every visible character of the text can be drawn.
  bool HasAllGlyphs(std::string_view markup, Typeface typeface = Typeface::Display) const;

  /// Chinese until told otherwise.
  void ShapeHanAs(HanShapes shapes);

  /// The index of the face that draws the character; the typeface's own when none has it.
  int FaceFor(char32_t character, Typeface typeface) const;
  detail::FontFace& Face(int index) const { return *_faces[static_cast<size_t>(index)]; }

 private:
  std::vector<std::unique_ptr<detail::FontFace>> _faces;
  std::vector<int> _fallbacks;
};

}  // namespace engine
