/*
 * Collects a canvas's labels into a plain and a rich list, pairs those that carry a key with their
 * position, and later writes the current language's texts through those pairs. Prepare must run
 * before Bind, and the lists must keep their order in between.
 */
#include "game/localization/scene_text_binding.h"

#include "game/localization/localized_text.h"

namespace dorvane {
namespace {

using Fields = std::vector<Handle<Label>>;
using Bindings = std::vector<SimpleLocalizationUiComponent::Binding>;

Bindings BindingsOf(const Fields& fields) {
  Bindings bindings;
  for (size_t index = 0; index < fields.size(); ++index) {
    // With the fields {no key, Pause, Play} the result is {1, Pause}, {2, Play}. A null key is
    // dropped here because Write applies keys unchecked.
    const auto localized = fields[index]->Owner().Get<LocalizedText>();
    if (localized && localized->key) bindings.push_back({index, localized->key});
  }
  return bindings;
}

void Write(const ILocalizedGame& texts, const Bindings& bindings, const Fields& fields) {
  for (const auto& [index, key] : bindings) fields.at(index)->SetText(texts.*key);
}

}  // namespace

void SimpleLocalization::GetChildren(const Object& parent) {
  for (const Object* child : parent.Children()) {
    if (const auto field = child->Get<Label>()) {
      // Judged by the text the field was built with, before Bind writes a translation.
      const bool rich = field->Text().find("<link=") != std::string::npos;
      (rich ? allTextMestComponents : allTextComponents).push_back(field);
    }
    GetChildren(*child);
  }
}

void SimpleLocalizationUiComponent::Prepare() {
  auto& fields = Owner().Add<SimpleLocalization>();
  fields.GetAllChildrens(Owner());
  plainBindings = BindingsOf(fields.allTextComponents);
  richBindings = BindingsOf(fields.allTextMestComponents);
}

void SimpleLocalizationUiComponent::Bind() const {
  const ILocalizedGame& texts = QuillmarGameL10NFactory::Create();
  const auto& fields = Owner().Require<SimpleLocalization>();
  Write(texts, plainBindings, fields.allTextComponents);
  Write(texts, richBindings, fields.allTextMestComponents);
}

}  // namespace dorvane
