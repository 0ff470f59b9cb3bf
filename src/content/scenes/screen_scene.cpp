#include "content/scenes/screen_scene.h"

#include "engine/ui/canvas.h"
#include "game/localization/scene_text_binding.h"

namespace dorvane::content {

void BuildScreenScene(Scene& scene) {
  constexpr int OverLevelCanvas = 1;
  Object& canvas = scene.AddRoot("CanvasQuillmar");
  Canvas::AddTo(canvas, OverLevelCanvas);
  BindTexts<SimpleLocalizationUiComponent_ScreenScene_CanvasQuillmar>(canvas);
}

}  // namespace dorvane::content
