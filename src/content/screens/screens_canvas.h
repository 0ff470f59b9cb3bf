// The level scene's interface. Each screen is built by one function, in a file of its own.
#pragma once

#include "content/kit/kit.h"
#include "engine/scene/scenes.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane::content {

/// What a screen's builder is given.
struct Screens {
  /// The parent of every screen.
  ui::Node root;
  /// Stays in view over the full screens: the balance's counter, and the level's number during play.
  ui::Node reusable;
  ui::Node levelText;
  DynamicChangeableNumber& balance;
};

/// Builds the canvas "CanvasQuillmar" with the screens manager and all its screens.
QuillmarScreensManager& BuildScreensCanvas(Scene& scene, Object& gameWrapper, Object& levelLoader);

void AddStartScreen(const Screens& screens);
void AddGameScreen(const Screens& screens);
void AddFailScreen(const Screens& screens);
void AddFinalScreen(const Screens& screens);
void AddSettingsScreen(const Screens& screens);
void AddPauseScreen(const Screens& screens);

}  // namespace dorvane::content
