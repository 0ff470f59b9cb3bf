// The fonts of one launch. Each typeface is a chain of font files, and every character is taken from the
// first file that has it. A file that cannot be opened throws at construction, naming it and its package.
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

class Fonts {
 public:
  explicit Fonts(const std::filesystem::path& folder = "/usr/share/fonts");
  ~Fonts();

  /// Whether every visible character of the text can be drawn.
  bool HasAllGlyphs(std::string_view markup, Typeface typeface = Typeface::Display) const;

  /// The index of the face that draws the character; the typeface's own when none has it.
  int FaceFor(char32_t character, Typeface typeface) const;
  detail::FontFace& Face(int index) const { return *_faces[static_cast<size_t>(index)]; }

 private:
  std::vector<std::unique_ptr<detail::FontFace>> _faces;
};

}  // namespace engine
