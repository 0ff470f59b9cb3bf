// Writes the texts of the device's language into a canvas, once for each load of its scene.
//
// A field gets its key where it is built (LocalizedText). When the canvas is complete, BindTexts walks it,
// lists its fields, and makes the binder's table from the keys that it meets. Fields without a key keep their
// text.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "game/localization/localization.h"
#include "game/prelude.h"

namespace dorvane {

/// Holds a canvas's text fields. Every language keeps the faces that its fields were built with: the fonts
/// hold the Chinese characters in bold, so Chinese needs no built-in font of its own.
class SimpleLocalization : public Component {
 public:
  /// Appends the fields below `canvas`, depth first, inactive ones included.
  void GetAllChildrens(const Object& canvas) { GetChildren(canvas); }

  std::vector<Handle<Label>> allTextComponents;
  /// The rich fields: those whose text holds a link.
  std::vector<Handle<Label>> allTextMestComponents;

 private:
  void GetChildren(const Object& parent);
};

/// A binder. It sits beside a SimpleLocalization, and its table counts in that one's lists.
class SimpleLocalizationUiComponent : public Component {
 public:
  struct Binding {
    size_t index;
    TextKey key;
  };

  /// Adds the SimpleLocalization, and fills its lists and the table from the canvas as it stands.
  void Prepare();

  std::vector<Binding> plainBindings, richBindings;

 protected:
  void OnStart() override { Bind(); }
  void Bind() const;
};

class SimpleLocalizationUiComponent_loading_Canvas : public SimpleLocalizationUiComponent {};
class SimpleLocalizationUiComponent_loading_LoadingCanvas : public SimpleLocalizationUiComponent {};
class SimpleLocalizationUiComponent_ScreenScene_CanvasQuillmar : public SimpleLocalizationUiComponent {};

/// Runs when it is created, ahead of the screens that edit their texts as they are enabled.
class SimpleLocalizationUiComponent_SampleScene_CanvasQuillmar : public SimpleLocalizationUiComponent {
 protected:
  void OnCreate() override { Bind(); }
  void OnStart() override {}
};

/// Call it once, after everything on the canvas is built and before it wakes.
template <class Binder = SimpleLocalizationUiComponent_SampleScene_CanvasQuillmar>
void BindTexts(Object& canvas) {
  canvas.Add<Binder>().Prepare();
}

}  // namespace dorvane
