#include "engine/text/fonts.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/text/detail/font_face.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// One file for each Typeface, in its order, then the fallbacks. These are thickened to sit beside the first.
constexpr detail::FontFile Files[] = {
    {.path = "truetype/open-sans/OpenSans-ExtraBold.ttf", .package = "fonts-open-sans"},
    {.path = "truetype/open-sans/OpenSans-Semibold.ttf", .package = "fonts-open-sans"},
    {.path = "opentype/tlwg/Loma-Bold.otf",
     .package = "fonts-tlwg-loma-otf",
     .scale = 1.15f,
     .thickening = 0.014f,
     .lineHeight = 1.6f},
    {.path = "truetype/wqy/wqy-microhei.ttc", .package = "fonts-wqy-microhei", .thickening = 0.036f},
};
constexpr int FirstFallback = 2;

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
  for (const auto& file : Files) _faces.push_back(std::make_unique<detail::FontFace>(folder, file));
}

Fonts::~Fonts() = default;

int Fonts::FaceFor(char32_t character, Typeface typeface) const {
  const int own = static_cast<int>(typeface);
  if (Face(own).Has(character)) return own;
  for (int index = FirstFallback; index < std::ssize(_faces); ++index) {
    if (Face(index).Has(character)) return index;
  }
  return own;
}

bool Fonts::HasAllGlyphs(std::string_view markup, Typeface typeface) const {
  const auto text = icu::UnicodeString::fromUTF8(StripMarkup(markup));
  for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 character = text.char32At(at);
    if (u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      continue;
    }
    if (!Face(FaceFor(character, typeface)).Has(character)) return false;
  }
  return true;
}

}  // namespace engine
