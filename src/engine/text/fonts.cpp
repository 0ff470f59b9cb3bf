/*
 * Loads every file of the table at construction and then chooses a face for each character: the
 * typeface's own, or the first fallback that has it. An index into Files is also the index into
 * _faces, the number that FaceFor returns and the number that Face takes. ShapeHanAs changes just
 * the order of the fallbacks, so indices handed out earlier keep their meaning.
 */
#include "engine/text/fonts.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/text/detail/font_face.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// One file for each Typeface, in its order, then the fallbacks. These are thickened to sit beside the first.
constexpr const char* HanFile = "opentype/noto/NotoSansCJK-Bold.ttc";
constexpr float HanThickening = 0.02f;
constexpr detail::FontFile Files[] = {
    {.path = "truetype/open-sans/OpenSans-ExtraBold.ttf", .package = "fonts-open-sans"},
    {.path = "truetype/open-sans/OpenSans-Semibold.ttf", .package = "fonts-open-sans"},
    {.path = "opentype/tlwg/Loma-Bold.otf",
     .package = "fonts-tlwg-loma-otf",
     .scale = 1.15f,
     .thickening = 0.03f,
     .lineHeight = 1.6f},
    // The collection's faces, in the order of HanShapes.
    {.path = HanFile, .package = "fonts-noto-cjk", .face = 2, .thickening = HanThickening},
    {.path = HanFile, .package = "fonts-noto-cjk", .face = 0, .thickening = HanThickening},
    {.path = HanFile, .package = "fonts-noto-cjk", .face = 1, .thickening = HanThickening},
};
// Positions in Files; they must move along when an entry is added before them.
constexpr int Thai = 2;
constexpr int FirstHan = 3;
constexpr int HanFaces = 3;

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
  for (const auto& file : Files) _faces.push_back(std::make_unique<detail::FontFace>(folder, file));
  ShapeHanAs(HanShapes::Chinese);
}

void Fonts::ShapeHanAs(HanShapes shapes) {
  _fallbacks = {Thai};
  // Korean, for example, gives 3 + 2 = 5, and the fallbacks become 2, 5, 3, 4.
  const int own = FirstHan + static_cast<int>(shapes);
  _fallbacks.push_back(own);
  for (int face = FirstHan; face < FirstHan + HanFaces; ++face) {
    if (face != own) _fallbacks.push_back(face);
  }
}

// Defined here because the header knows FontFace by name alone, and destroying the faces needs the
// whole type.
Fonts::~Fonts() = default;

int Fonts::FaceFor(char32_t character, Typeface typeface) const {
  const int own = static_cast<int>(typeface);
  if (Face(own).Has(character)) return own;
  for (const int index : _fallbacks) {
    if (Face(index).Has(character)) return index;
  }
  return own;
}

bool Fonts::HasAllGlyphs(std::string_view markup, Typeface typeface) const {
  const auto text = icu::UnicodeString::fromUTF8(StripMarkup(markup));
  for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 character = text.char32At(at);
    // Joiners and the like have no shape of their own, so a font without them is no obstacle.
    if (u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      continue;
    }
    // FaceFor also returns the typeface's own face when no face has the character, so the face
    // must be asked again.
    if (!Face(FaceFor(character, typeface)).Has(character)) return false;
  }
  return true;
}

}  // namespace engine
