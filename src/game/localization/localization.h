// Chooses the text table for the device's language, anew at every call. English serves for a language that
// has no table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text/fonts.h"
#include "game/localization/localized_texts.h"

namespace dorvane {

namespace LocalizationUtility {

/// The language strings that select one language.
using Tags = std::vector<std::string_view>;
extern const Tags EnglishTags, RussianTags, SpanishTags, GermanTags, FrenchTags, ItalianTags, PortugueseTags,
    ChineseTags, JapaneseTags, KoreanTags, ThaiTags;

struct Language {
  const Tags& tags;
  const ILocalizedUI& ui;
  const ILocalizedGame& game;
  /// Whose shapes its Han characters take.
  engine::HanShapes han = engine::HanShapes::Chinese;
};

/// The eleven languages, English first.
std::span<const Language> Languages();
const Language& Match(std::string_view language);
std::string_view GetLanguageFromSystemLanguage();
/// Gives the typesetter the shapes of the device's language.
void ShapeHanForSystemLanguage();

}  // namespace LocalizationUtility

struct QuillmarL10NFactory {
  static const ILocalizedUI& Create();
};

struct QuillmarGameL10NFactory {
  static const ILocalizedGame& Create();
};

/// Names a text of either table: `&ILocalizedUI::Pause`, `&ILocalizedGame::Buy`.
using TextKey = std::string_view ILocalizedGame::*;

inline std::string Localized(TextKey key) { return std::string(QuillmarGameL10NFactory::Create().*key); }

}  // namespace dorvane
