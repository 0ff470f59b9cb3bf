/*
 * Moves a panel with the pointer and pushes it back when it crosses an edge of the canvas. The
 * start of a drag stores where the panel was gripped, and each later event derives the position
 * afresh from the pointer and that grip, so errors do not add up. The component finds the two
 * rectangles and passes events on; the presenter does the arithmetic.
 */
#include "game/utilities/drag_handler.h"

#include "engine/ui/canvas.h"

namespace dorvane {

std::array<Vec3, 4> RectTransformExtensions::GetWorldCorners(const UiRect& rect) {
  const Vec2 min = rect.Area().Min(), max = rect.Area().Max();
  const auto corner = [&](float x, float y) { return rect.Owner().ToWorld({x, y, 0}); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

void DragHandlerPresenterImpl::Clamp::Update(bool pastLow, bool pastHigh) {
  const bool wasHigh = std::exchange(toHigh, pastHigh);
  if (!pastHigh && !wasHigh) toLow = pastLow;
}

void DragHandlerPresenterImpl::OnBeginDrag(Vec2 screenPosition) {
  UiRect& panel = _dragHandlerView->PanelRectTransform();
  panel.Owner().SetAsLastSibling();
  // The grip is measured in the panel's own space. Subtracting it from the pointer's place on the
  // canvas gives the panel's origin, which keeps the gripped point under the finger.
  _pointerOffset = panel.FromScreen(screenPosition);
}

void DragHandlerPresenterImpl::OnDrag(Vec2 screenPosition) {
  const UiRect& canvas = _dragHandlerView->CanvasRectTransform();
  const UiRect& panel = _dragHandlerView->PanelRectTransform();
  Vec2 position = canvas.FromScreen(screenPosition) - _pointerOffset;
  // The panel is moved before it is tested, because its world corners follow from its current
  // position. The second call below writes the corrected one.
  panel.Owner().SetLocalPosition({position, 0});

  constexpr int BottomLeft = 0, TopRight = 2;
  const auto outer = RectTransformExtensions::GetWorldCorners(canvas);
  const auto inner = RectTransformExtensions::GetWorldCorners(panel);
  for (const int axis : {0, 1}) {
    Clamp& clamp = _clamped[axis];
    clamp.Update(
        inner[BottomLeft][axis]<outer[BottomLeft][axis], inner[TopRight][axis]> outer[TopRight][axis]);
    if (clamp.toHigh) {
      // The panel's origin goes where its far edge meets the canvas's: with the canvas ending at
      // 960 and the panel reaching 200 beyond its origin, that is 760.
      position[axis] = canvas.Area().Max()[axis] - panel.Area().Max()[axis];
    } else if (clamp.toLow) {
      position[axis] = canvas.Area().Min()[axis] - panel.Area().Min()[axis];
    }
  }
  panel.Owner().SetLocalPosition({position, 0});
}

void DragHandlerMonoBehaviour::OnCreate() {
  const Handle<Canvas> canvas = Owner().GetInParents<Canvas>();
  if (!canvas) {
    throw std::logic_error(
        "Canvas is null\n"
        "This class is intended for using in Canvas, please check where this object has been placed.");
  }
  _canvas = canvas->Owner().Get<UiRect>();
  if (!_canvas) {
    throw std::logic_error(
        "Canvas's transform cannot be casted\n"
        "This class needs Canvas's RectTransform object, otherwise it won't work.");
  }
  _panel = Owner().Get<UiRect>();
  if (!_panel) {
    throw std::logic_error(
        "Panel's transform cannot be casted\n"
        "This class needs panel's RectTransform object, otherwise it won't work.");
  }
  // The presenter comes last, since its drag methods use both rectangles; a throw above leaves it
  // empty.
  _dragHandlerPresenter.emplace(*this);
}

}  // namespace dorvane
