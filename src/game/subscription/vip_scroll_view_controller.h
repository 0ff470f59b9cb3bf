// The pages of what a subscriber gets, side by side in a scroll view. A drag or a press on a page's dot snaps
// to a whole page in a third of a second. Pages lie at content x = 0, -w, -2w and on, w being the view's
// width.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace dorvane {

class VipScrollViewController : public Component, public DragHandler {
 public:
  static constexpr float SnapSpeed = 3;

  Handle<ScrollView> scrollView;
  Handle<Grid> layoutGroup;
  /// One dot for each page, and one looping animation, in page order.
  std::vector<Handle<Button>> pageButtons;
  std::vector<Handle<Object>> pageAnimations;
  Color _normalColor{0.1f, 0.16f, 0.36f, 1};
  Color _selectedColor{0.86f, 0.87f, 1, 1};

  /// Stops every animation but the current page's.
  void Hide();

  int ActivePage() const { return _activeButton; }
  /// Where a drag that ends at content x `p`, having begun at `start`, snaps to; none past either end.
  static std::optional<float> SnapTarget(float start, float p, float viewPortWidth, float width);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override;

  void Press(int page);
  Routine StartAnimations();
  float ContentX() const;
  void SetContentX(float x) const;
  void SetNormalColor(int page, Color color) const;

  float _startPositionX = 0, _endPositionX = 0, _viewPortWidth = 0, _targetPos = 0, _width = 0;
  float _incrementor = 0;
  int _activeButton = 0;
  bool _move = false;
};

}  // namespace dorvane
