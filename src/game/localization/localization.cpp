/*
 * Maps the language string that the device reports to one row of a fixed table and hands out the
 * texts of that row. Both factories go through Match on each call, so nothing is cached and a
 * changed device language shows at the next call. The same row also decides the Han shapes given
 * to the typesetter.
 */
#include "game/localization/localization.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/text/typesetter.h"

namespace dorvane {
namespace LocalizationUtility {

const Tags EnglishTags{"English", "en-EN", "en", "0"};
const Tags RussianTags{"Russian", "ru-RU", "ru", "1"};
const Tags SpanishTags{"Spanish", "es-ES", "es", "2"};
const Tags GermanTags{"German", "de-DE", "de", "3"};
const Tags FrenchTags{"French", "fr-FR", "fr", "4"};
const Tags ItalianTags{"Italian", "it-IT", "it", "5"};
const Tags PortugueseTags{"Portuguese", "pt-PT", "pt", "6"};
const Tags ChineseTags{"Chinese", "ChineseSimplified", "ChineseTraditional", "zh-TW", "7"};
const Tags JapaneseTags{"Japanese", "ja-JP", "ja", "8"};
const Tags KoreanTags{"Korean", "ko-KR", "ko", "9"};
const Tags ThaiTags{"Thai", "th-TH", "th", "10"};

std::span<const Language> Languages() {
  // A row holds references to its tags and tables, so they must live as long as the program. A row
  // without a fourth value takes the Chinese shapes.
  static constexpr Language All[]{
      {EnglishTags, EnglishL10N, EnglishGameL10N},
      {RussianTags, RussianL10N, RussianGameL10N},
      {SpanishTags, SpanishL10N, SpanishGameL10N},
      {GermanTags, GermanL10N, GermanGameL10N},
      {FrenchTags, FrenchL10N, FrenchGameL10N},
      {ItalianTags, ItalianL10N, ItalianGameL10N},
      {PortugueseTags, PortugueseL10N, PortugueseGameL10N},
      {ChineseTags, ChineseL10N, ChineseGameL10N},
      {JapaneseTags, JapaneseL10N, JapaneseGameL10N, engine::HanShapes::Japanese},
      {KoreanTags, KoreanL10N, KoreanGameL10N, engine::HanShapes::Korean},
      {ThaiTags, ThaiL10N, ThaiGameL10N},
  };
  return All;
}

const Language& Match(std::string_view language) {
  // Compares whole strings, case included: "de" and "de-DE" both give German, while "DE" matches
  // no tag.
  for (const Language& candidate : Languages()) {
    if (std::ranges::count(candidate.tags, language) > 0) return candidate;
  }
  // English is the fallback by position, so its row must stay first.
  return Languages().front();
}

std::string_view GetLanguageFromSystemLanguage() { return engine::Use<engine::Device>().Language(); }

void ShapeHanForSystemLanguage() {
  engine::Use<engine::Typesetter>().ShapeHanAs(Match(GetLanguageFromSystemLanguage()).han);
}

}  // namespace LocalizationUtility

const ILocalizedUI& QuillmarL10NFactory::Create() {
  return LocalizationUtility::Match(LocalizationUtility::GetLanguageFromSystemLanguage()).ui;
}

const ILocalizedGame& QuillmarGameL10NFactory::Create() {
  return LocalizationUtility::Match(LocalizationUtility::GetLanguageFromSystemLanguage()).game;
}

}  // namespace dorvane
