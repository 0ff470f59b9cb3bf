/*
 * Lays out one canvas at the UI scene's own order, adds the pop-up, and binds the texts last, when
 * their labels exist.
 */
#include "content/scenes/screen_scene.h"

#include "content/screens/no_ads_pop_up.h"
#include "content/screens/screens_canvas.h"
#include "game/localization/scene_text_binding.h"

namespace dorvane::content {

void BuildScreenScene(Scene& scene) {
  Object& canvas = scene.AddRoot("CanvasQuillmar");
  ui::LayoutCanvas(canvas, CanvasOrder::UiScene);
  AddNoAdsPopUp(canvas);
  BindTexts<SimpleLocalizationUiComponent_ScreenScene_CanvasQuillmar>(canvas);
}

}  // namespace dorvane::content
