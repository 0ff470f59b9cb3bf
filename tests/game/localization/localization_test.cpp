/*
 * Checks the translation tables and the way they reach the screen. The first test follows a
 * device's language code to its table; the next two go through the tables for glyphs,
 * placeholders, links and letter case that the screens depend on. The last wakes a canvas with
 * bound labels and sees when their texts are written.
 */
#include <bit>

#include "content/kit/kit.h"
#include "engine/device/device.h"
#include "engine/text/letter_case.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "game/localization/scene_text_binding.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using LocalizationTest = EngineTest;
using LocalizationUtility::Languages;

// Views a table of texts as an array, so that a text added to the struct is checked without being
// listed here. This needs a struct made of string views alone. A caller that names `Texts` passes
// just that part of a larger table, and the array's size follows from it.
template <class Texts>
auto AllOf(const Texts& texts) {
  return std::bit_cast<std::array<std::string_view, sizeof texts / sizeof(std::string_view)>>(texts);
}

/// Whether `text` holds each of `parts` once, in this order.
bool HoldsInOrder(std::string_view text, std::initializer_list<std::string_view> parts) {
  size_t last = 0;
  return std::ranges::all_of(parts, [&](std::string_view part) {
    const size_t at = text.find(part);
    // Equal results from both searches mean that the part occurs once. The exchange stores this
    // position for the next part while comparing with the one before: for parts "b", "a" in "a b",
    // 2 passes against 0, then 0 fails against 2.
    return at != text.npos && at == text.rfind(part) && at >= std::exchange(last, at);
  });
}

TEST_F(LocalizationTest, TheDevicesLanguageChoosesTheTable) {
  // A region may follow the language after a hyphen or an underscore and does not change the
  // choice. A language without a table, such as "uk", and an empty code both get English.
  const std::pair<const char*, const ILocalizedGame&> cases[]{
      {"en", EnglishGameL10N},       {"ru", RussianGameL10N}, {"es-MX", SpanishGameL10N},
      {"de_AT", GermanGameL10N},     {"fr", FrenchGameL10N},  {"it", ItalianGameL10N},
      {"pt-BR", PortugueseGameL10N}, {"zh", ChineseGameL10N}, {"zh-TW", ChineseGameL10N},
      {"ja", JapaneseGameL10N},      {"ko", KoreanGameL10N},  {"th", ThaiGameL10N},
      {"uk", EnglishGameL10N},       {"", EnglishGameL10N}};
  for (const auto& [code, table] : cases) {
    Use<Device>().SetLanguageCode(code);
    EXPECT_EQ(&QuillmarGameL10NFactory::Create(), &table) << code;
    EXPECT_EQ(QuillmarL10NFactory::Create().Loading, table.Loading) << code;
    EXPECT_EQ(table.IsChinese, &table == &ChineseGameL10N) << code;
  }
}

TEST_F(LocalizationTest, EveryTextOfEveryLanguageHasAllItsGlyphs) {
  // The assertion leaves just this lambda, so an empty text is reported and the texts after it are
  // still checked.
  const auto check = [](std::string_view text) {
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << text;
    EXPECT_TRUE(Use<Typesetter>().HasAllGlyphs(text, Typeface::Display)) << text;
    EXPECT_TRUE(Use<Typesetter>().HasAllGlyphs(text, Typeface::Plain)) << text;
  };
  for (const auto& language : Languages()) {
    std::ranges::for_each(AllOf<UiTexts>(language.game), check);
    std::ranges::for_each(AllOf<GameTexts>(language.game), check);
  }
}

TEST_F(LocalizationTest, TranslationsKeepWhatTheScreensRelyOn) {
  for (const auto& [tags, ui, game, han] : Languages()) {
    SCOPED_TRACE(tags.front());
    EXPECT_TRUE(HoldsInOrder(ui.AcceptTerms, {"16", "<#0059FF><link=\"id_1\">", "</link></color>"}));
    // The comparison works both ways: the Russian text must not hold all three placeholders in
    // this order, and each other language must.
    EXPECT_EQ(HoldsInOrder(ui.MainTextOfTerms, {"%price%", "%storeAccount%", "%privacyPolicy%"}),
              &ui != &RussianL10N);
    if (&ui != &RussianL10N) {
      constexpr std::string_view Link = "%privacyPolicy%";
      const std::string_view after = ui.MainTextOfTerms.substr(ui.MainTextOfTerms.rfind(Link) + Link.size());
      if (&ui == &JapaneseL10N || &ui == &KoreanL10N) {
        // Sizes are in bytes, and one ideographic full stop takes three in UTF-8, so more than
        // three means that words follow the link.
        EXPECT_GT(after.size(), 3u) << "the sentence goes on after the link";
      } else {
        const std::string_view ending = &ui == &ChineseL10N ? "。" : &ui == &ThaiL10N ? "" : ".";
        EXPECT_EQ(after, ending);
      }
    }
    EXPECT_EQ(ui.Fonts, ui.IsChinese ? "Default" : "Custom");

    const std::array sentenceCase{game.Stabbed,
                                  game.Great,
                                  game.Awesome,
                                  game.Super,
                                  game.Rescued,
                                  game.WantToReplay,
                                  GermanGameL10N.StabPlatfom};
    // Scripts without capitals pass unchanged through ToUpper(). The exceptions are compared by
    // their content, so a text equal to one of them passes under another key too.
    for (std::string_view text : AllOf<GameTexts>(game)) {
      EXPECT_TRUE(ToUpper(text) == text || std::ranges::count(sentenceCase, text) > 0) << text;
    }
  }
}

TEST_F(LocalizationTest, ABinderWritesTheKeyedFieldsAsItsCanvasWakes) {
  // The canvas stays asleep while it is filled and bound. The language is set after BindTexts()
  // and before Wake(), so Chinese texts show that the writing happens on waking.
  Object& canvas = Object::CreateDormant("Canvas");
  Canvas::AddTo(canvas);
  const auto field = [](ui::Node parent, const ui::Caption& caption) -> Label& {
    return ui::Text(parent, "Text", caption, {}, {500, 100}).As<Label>();
  };
  Label& unkeyed = field(canvas, "x5");
  Label& terms = field(canvas, &ILocalizedUI::AcceptTerms);
  // Its group is switched off, so it does not wake with the canvas, yet its text must be written.
  Label& hidden = field(ui::Group(canvas, "Hidden").Off(), &ILocalizedGame::Buy);
  BindTexts(canvas);

  Use<Device>().SetLanguageCode("zh");
  canvas.Wake();
  EXPECT_EQ(unkeyed.Text(), "x5");
  EXPECT_EQ(terms.Text(), ChineseL10N.AcceptTerms);
  EXPECT_EQ(hidden.Text(), "购买");

  // The texts are written once: a later frame must not undo what a screen has put in a label
  // since.
  hidden.SetText("edited by its screen");
  RunFrames(1);
  EXPECT_EQ(hidden.Text(), "edited by its screen");
  // Chinese keeps the extra-bold face, whose Latin letters and digits sit beside the bold Han characters.
  EXPECT_EQ(unkeyed.style.typeface, Typeface::Display);
  EXPECT_EQ(terms.style.typeface, Typeface::Display);
}

}  // namespace
}  // namespace dorvane
