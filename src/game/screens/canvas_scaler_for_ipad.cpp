#include "game/screens/canvas_scaler_for_ipad.h"

#include "engine/ui/canvas.h"
#include "game/startup/utils_dorvane.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {

void CanvasScalerForIPad::OnCreate() {
  if (!PlatformUtils::IsAndroidTablet()) return;
  const Handle<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
  if (!scaler) UtilsDorvane::LogAndCrash("CanvasScaler does not exists on this Canvas.");
  scaler->referenceSize = Vec2(X, Y);
  scaler->matchHeight = 1;
  // A canvas that is already up follows at once, and not only when the screen next changes.
  if (const Handle<Canvas> canvas = Owner().Get<Canvas>()) canvas->Fit();
}

}  // namespace dorvane
