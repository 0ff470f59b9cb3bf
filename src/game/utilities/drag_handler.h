// Lets the finger drag a panel about, and keeps the panel inside its canvas.
#pragma once

#include <array>

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace dorvane {

namespace RectTransformExtensions {
/// Bottom left, top left, top right, bottom right.
std::array<Vec3, 4> GetWorldCorners(const UiRect& rect);
}  // namespace RectTransformExtensions

class DragHandlerView {
 public:
  virtual ~DragHandlerView() = default;
  virtual UiRect& CanvasRectTransform() const = 0;
  virtual UiRect& PanelRectTransform() const = 0;
};

/// Positions are pixels of the screen.
class DragHandlerPresenter {
 public:
  virtual ~DragHandlerPresenter() = default;
  virtual void OnBeginDrag(Vec2 screenPosition) = 0;
  virtual void OnDrag(Vec2 screenPosition) = 0;
};

class DragHandlerPresenterImpl : public DragHandlerPresenter {
 public:
  explicit DragHandlerPresenterImpl(DragHandlerView& dragHandlerView) : _dragHandlerView(dragHandlerView) {}

  void OnBeginDrag(Vec2 screenPosition) override;
  void OnDrag(Vec2 screenPosition) override;

 private:
  /// Whether the panel is held against the canvas's low or high edge, along one axis.
  struct Clamp {
    bool toLow = false, toHigh = false;
    void Update(bool pastLow, bool pastHigh);
  };

  Handle<DragHandlerView> _dragHandlerView;
  Vec2 _pointerOffset{0};
  /// Left and right, then bottom and top.
  std::array<Clamp, 2> _clamped{Clamp{.toLow = true}, Clamp{}};
};

/// The panel's parent has the canvas's origin and scale.
class DragHandlerMonoBehaviour : public Component, public DragHandlerView, public DragHandler {
 public:
  UiRect& CanvasRectTransform() const override { return *_canvas; }
  UiRect& PanelRectTransform() const override { return *_panel; }

 protected:
  void OnCreate() override;
  void OnBeginDrag(const PointerEvent& event) override {
    _dragHandlerPresenter->OnBeginDrag(event.pressPosition);
  }
  void OnDrag(const PointerEvent& event) override { _dragHandlerPresenter->OnDrag(event.position); }

 private:
  Handle<UiRect> _canvas, _panel;
  std::optional<DragHandlerPresenterImpl> _dragHandlerPresenter;
};

}  // namespace dorvane
