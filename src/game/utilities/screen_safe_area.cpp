/*
 * Turns the safe area from pixels into anchors, which are fractions of the screen: a safe top at
 * 2280 of 2400 becomes 0.95. The flags govern top and bottom only; left and right always follow
 * the safe area.
 */
#include "game/utilities/screen_safe_area.h"

#include "engine/device/device.h"
#include "engine/ui/ui_rect.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

void ScreenSafeArea::OnCreate() {
  if (Owner().Get<QuillmarScreensManager>()) return;
  if (Owner().Get<QuillmarScreensManager>()) return;
  const Handle<UiRect> rect = Owner().Get<UiRect>();
  if (!rect) throw std::invalid_argument("self rect not found");

  const ScreenInfo& screen = Use<Device>().Screen();
  const Vec2 size(screen.width, screen.height);
  Vec2 min = screen.safeArea.Min() / size, max = screen.safeArea.Max() / size;
  if (!safeButtom) min.y = rect->AnchorMin().y;
  if (!safeTop) max.y = rect->AnchorMax().y;
  rect->SetAnchors(min, max);
}

void ScreenSafeArea::PassToChildren() {
  for (Object* child : Owner().Children()) {
    if (!child->Get<UiRect>() || child->Get<ScreenSafeArea>() || child->Name() == "ReusableUI") continue;
    // The new component starts with both flags on, whatever this one's are.
    child->Add<ScreenSafeArea>();
    LogInfo("SafeArea added to{}", child->Name());
  }
  Destroy();
}

}  // namespace dorvane
