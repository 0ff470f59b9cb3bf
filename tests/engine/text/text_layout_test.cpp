/*
 * Lays out strings of several scripts with the real fonts and checks the glyphs that come back:
 * their faces, ids, pens, colours and line count. The later tests cover the quads made from a
 * layout, and the letter case and decimals of each language. Several tests use a glyph's index as
 * its character's place in the text, which holds where each character gives one glyph and spaces
 * give none.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/letter_case.h"
#include "engine/text/markup.h"
#include "engine/text/number_format.h"
#include "engine/text/typesetter.h"

namespace engine {
namespace {

// A least scale of 1 forbids shrinking, so a text too wide for its box has to wrap.
const TextStyle Fixed{.size = 40, .minScale = 1};

TEST(TextLayout, WrapsEveryScriptInsideItsBox) {
  const Fonts fonts;
  for (const char* text : {"TAP & HOLD TO GROW, RELEASE TO FALL", "УДЕРЖИВАЙ, ЧТОБЫ РАСТИ, И ОТПУСКАЙ",
                           "按住让刀变长，松开让它倒下", "長押しで伸ばして、離すと倒れる",
                           "길게 눌러 늘리고 놓아서 넘어뜨리세요", "แตะค้างไว้เพื่อให้ยาวขึ้นแล้วปล่อยเพื่อล้มลง"}) {
    const TextLayout layout = LayOutText(fonts, text, Fixed, {330, 400});
    EXPECT_TRUE(fonts.HasAllGlyphs(text)) << text;
    EXPECT_TRUE(layout.fits) << text;
    EXPECT_GT(layout.lines, 1) << text;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      // Glyph 0 is what a font shows for a character that it lacks.
      EXPECT_NE(glyph.id, 0u) << text;
      // Pens are measured from the middle of the box: half of 330 is 165, with 1 to spare.
      EXPECT_LE(std::abs(glyph.pen.x), 166) << text;
    }
  }
  EXPECT_FALSE(fonts.HasAllGlyphs("a𓀀"));
}

TEST(TextLayout, BreaksJapaneseBetweenPhrases) {
  const Fonts fonts;
  // 長押しで / 伸ばして、/ 離して / 倒 / そう, one glyph to a character.
  const std::string_view text = "長押しで伸ばして、離して倒そう";
  const TextLayout layout = LayOutText(fonts, text, Fixed, {330, 400});
  ASSERT_EQ(layout.glyphs.size(), 15u);
  ASSERT_GT(layout.lines, 1);
  for (size_t i = 1; i < layout.glyphs.size(); ++i) {
    if (layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) {
      // The phrases have 4, 5, 3, 1 and 2 characters, so they begin at 0, 4, 9, 12 and 13. A line
      // may begin at these places alone.
      EXPECT_THAT(i, testing::AnyOf(4, 9, 12, 13)) << "a line begins within a phrase";
    }
  }
}

TEST(TextLayout, ShrinksALongWordRatherThanBreakingIt) {
  const Fonts fonts;
  const TextLayout shrunk = LayOutText(fonts, "EINSTELLUNGEN", {.size = 60}, {330, 200});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lines, 1);
  // The lower bound matters as well: the word must shrink no further than the box demands.
  EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(310), testing::Le(330)));

  const TextLayout hopeless = LayOutText(fonts, "EINSTELLUNGEN", {.size = 60}, {100, 200});
  EXPECT_FALSE(hopeless.fits);
  // Shrinking stops at half the size, 60 to 30 here, and the layout then says that it does not
  // fit.
  EXPECT_EQ(hopeless.size, 30);
  EXPECT_EQ(LayOutText(fonts, "FREE\nGIFT", Fixed, {900, 200}).lines, 2);
}

TEST(TextLayout, TagsColourAndLinkOnlyTheirOwnWords) {
  const Fonts fonts;
  const std::string markup = R"(a<b <#0059FF><link="id_1">LINK</link></color> end)";
  EXPECT_EQ(StripMarkup(markup), "a<b LINK end");

  const TextLayout layout = LayOutText(fonts, markup, Fixed, {900, 100});
  // The text has 12 characters, two of them spaces without a glyph. "a<b" takes glyphs 0 to 2, so
  // the link's word is 3 to 6. The lone "<" opens no tag and stays text.
  ASSERT_EQ(layout.glyphs.size(), 10u);
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const bool isLink = i >= 3 && i < 7;
    EXPECT_EQ(layout.glyphs[i].color == Rgb(0x0059FF), isLink) << i;
    EXPECT_EQ(layout.LinkAt(layout.glyphs[i].pen + Vec2{5}) == "id_1", isLink) << i;
  }
}

TEST(Typesetter, PutsTheOutlineBehindAndAroundTheLetter) {
  Typesetter typesetter;
  const TextStyle style{.size = 50, .outline = 0.1f, .outlineColor = Black};
  const auto quads = typesetter.Quads(typesetter.LayOut("I", style, {100, 100}), style, 1);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, Black);
  // The outline is 0.1 of size 50, so 5 on each side and 10 in height. Its quad comes first in the
  // list, to be painted behind the letter.
  EXPECT_NEAR(quads[0].area.height - quads[1].area.height, 10, 1.5);
  EXPECT_NEAR(quads[1].area.Center().y, 0, 1);
}

TEST(Fonts, HanCharactersTakeTheShapesOfTheLanguageAndLatinStaysExtraBold) {
  Fonts fonts;
  // Face and glyph are compared together, since another shape may come from another font or from
  // another glyph of the same one.
  const auto idsOf = [&](const char* text) {
    std::vector<std::pair<int, uint32_t>> ids;
    for (const PlacedGlyph& glyph : LayOutText(fonts, text, Fixed, {900, 100}).glyphs)
      ids.emplace_back(glyph.face, glyph.id);
    return ids;
  };
  // The three draw these characters each in their own way.
  const auto chinese = idsOf("直角");
  // The same fonts are switched after they have been used, so a layout must not hand back shapes
  // chosen before the switch.
  fonts.ShapeHanAs(HanShapes::Japanese);
  const auto japanese = idsOf("直角");
  fonts.ShapeHanAs(HanShapes::Korean);
  const auto korean = idsOf("直角");
  EXPECT_NE(chinese, japanese);
  EXPECT_NE(chinese, korean);
  EXPECT_NE(japanese, korean);

  const int extraBold = idsOf("A")[0].first;
  for (const char* text : {"+100 钻石", "3.99 USD 购买", "0/3 ミッション", "x25 보상", "100 เพชร"}) {
    const auto ids = idsOf(text);
    // The digits, signs and Latin letters of every script come from the extra-bold face.
    for (size_t at = 0; at < 3; ++at) EXPECT_EQ(ids[at].first, extraBold) << text;
    // The last character belongs to the local script, which shows that the text really mixes two
    // faces.
    EXPECT_NE(ids.back().first, extraBold) << text;
  }
}

TEST(Fonts, AMissingFileNamesItsPackage) {
  EXPECT_THAT([] { Fonts("/nowhere"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-open-sans")));
}

TEST(LetterCase, FollowsTheLanguage) {
  // A letter may grow into two, as ß does. The dotted capital belongs to Turkish and Azerbaijani,
  // with or without a region after the language.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"schließen, да", "de", "SCHLIESSEN, ДА"},
      {"Start-level 2", "en", "START-LEVEL 2"},
      {"istanbul", "en", "ISTANBUL"},
      {"istanbul", "tr", "İSTANBUL"},
      {"istanbul", "tr-TR", "İSTANBUL"},
      {"istanbul", "az", "İSTANBUL"}};
  for (const auto& [text, language, upper] : cases) EXPECT_EQ(ToUpper(text, language), upper) << language;
}

TEST(NumberFormat, WritesDecimalsAsEachLanguageDoesWithoutGrouping) {
  for (const char* language : {"de", "ru", "es", "fr", "it", "pt", "pt-br"})
    EXPECT_EQ(FormatDecimal("4.99", 2, language), "4,99") << language;
  for (const char* language : {"en", "zh", "ja", "ko", "th", "xx"})
    EXPECT_EQ(FormatDecimal("4.99", 2, language), "4.99") << language;
  // Missing decimals are filled with zeros up to the count asked for, and a text that is no number
  // comes back as it was.
  EXPECT_EQ(FormatDecimal("17.9", 2, "de"), "17,90");
  EXPECT_EQ(FormatDecimal("12345.5", 2, "en"), "12345.50");
  EXPECT_EQ(FormatDecimal("no number", 2, "en"), "no number");
}

}  // namespace
}  // namespace engine
