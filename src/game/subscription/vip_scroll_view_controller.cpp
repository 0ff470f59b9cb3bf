/*
 * Moves the content of a scroll view to whole pages and keeps the dots and animations in step. A
 * press or the end of a drag only records where the content is and where it should go; OnFrame
 * then does the moving while _move is set. The active page changes on arrival, so until then the
 * page that was left still counts as active. Each enabling starts again from the first page.
 */
#include "game/subscription/vip_scroll_view_controller.h"

#include "engine/core/clock.h"
#include "engine/text/letter_case.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float FirstAnimationAlone = 0.5f;
constexpr char SecondPageTitle[] = "Description/Title";

}  // namespace

void VipScrollViewController::OnStart() {
  _viewPortWidth = scrollView->Owner().Require<UiRect>().Size().x;
  // This is the distance from the first page to the last: three pages of 1000 give 2000, so
  // content x runs from 0 to -2000.
  _width = _viewPortWidth * static_cast<float>(pageButtons.size() - 1);
  layoutGroup->cellSize = {_viewPortWidth, layoutGroup->cellSize.y};
  layoutGroup->Arrange();
  for (int page = 0; page < static_cast<int>(pageButtons.size()); ++page) {
    pageButtons[page]->clicked.Subscribe(*this, [this, page] { Press(page); });
  }
  const Object& content = scrollView->content->Owner();
  if (content.ChildCount() > 1) {
    if (const auto title = content.Child(1).FindChild(SecondPageTitle)) {
      auto& label = title->Require<Label>();
      label.SetText(ToUpper(label.Text()));
    }
  }
}

void VipScrollViewController::OnEnable() {
  SetContentX(0);
  _activeButton = 0;
  _move = false;
  _incrementor = 0;
  for (int page = 0; page < static_cast<int>(pageButtons.size()); ++page) {
    SetNormalColor(page, page == 0 ? _selectedColor : _normalColor);
  }
  StartRoutine(StartAnimations());
}

// The first animation plays alone for half a second before the others join. This also restarts
// those that Hide switched off.
Routine VipScrollViewController::StartAnimations() {
  for (size_t page = 0; page < pageAnimations.size(); ++page) pageAnimations[page]->SetActive(page == 0);
  co_await Seconds(FirstAnimationAlone);
  for (size_t page = 1; page < pageAnimations.size(); ++page) pageAnimations[page]->SetActive(true);
}

void VipScrollViewController::Press(int page) {
  _endPositionX = ContentX();
  _targetPos = -static_cast<float>(page) * _viewPortWidth;
  // The old dot loses its colour at once, while _activeButton still names it; the new one is
  // coloured when the move ends.
  SetNormalColor(_activeButton, _normalColor);
  _move = true;
  ToolsFinder::Find().GetSoundController().ButtonClick();
}

void VipScrollViewController::OnBeginDrag(const PointerEvent&) { _startPositionX = ContentX(); }

void VipScrollViewController::OnEndDrag(const PointerEvent&) {
  const float p = ContentX();
  _endPositionX = p;
  const auto target = SnapTarget(_startPositionX, p, _viewPortWidth, _width);
  _move = target.has_value();
  if (!target) return;
  _targetPos = *target;
  SetNormalColor(_activeButton, _normalColor);
}

std::optional<float> VipScrollViewController::SnapTarget(float start, float p, float viewPortWidth,
                                                         float width) {
  if (p >= 0 || p <= -width) return std::nullopt;
  // std::fmod keeps the sign of p, so subtracting it moves p towards 0 onto a page edge. With a
  // width of 1000 and p at -1300 the remainder is -300: a drag to the right gives -1000, and one
  // to the left starts from -2300 and gives -2000. Direction alone decides, not the distance
  // dragged.
  return (p - start > 0 ? p : p - viewPortWidth) - std::fmod(p, viewPortWidth);
}

void VipScrollViewController::OnFrame() {
  if (!_move) return;
  _incrementor += Use<Clock>().Delta() * SnapSpeed;
  const float t = std::clamp(_incrementor, 0.f, 1.f);
  SetContentX(_endPositionX + t * (_targetPos - _endPositionX));
  if (_incrementor < 1) return;
  // The exact target is written last so that no rounding error stays in the position. The page is
  // that target over the width, -2000 / 1000 giving 2, and is rounded because a plain cast would
  // turn 1.9999 into 1.
  SetContentX(_targetPos);
  _incrementor = 0;
  _activeButton = static_cast<int>(std::nearbyint(std::abs(_targetPos) / _viewPortWidth));
  SetNormalColor(_activeButton, _selectedColor);
  _move = false;
}

void VipScrollViewController::Hide() {
  for (size_t page = 0; page < pageAnimations.size(); ++page) {
    if (static_cast<int>(page) != _activeButton) pageAnimations[page]->SetActive(false);
  }
}

float VipScrollViewController::ContentX() const { return scrollView->content->AnchoredPosition().x; }

void VipScrollViewController::SetContentX(float x) const {
  scrollView->content->SetAnchoredPosition({x, scrollView->content->AnchoredPosition().y});
}

void VipScrollViewController::SetNormalColor(int page, Color color) const {
  if (page < 0 || page >= static_cast<int>(pageButtons.size())) return;
  if (const auto face = pageButtons[page]->Owner().GetInChildren<Image>()) face->color = color;
}

}  // namespace dorvane
