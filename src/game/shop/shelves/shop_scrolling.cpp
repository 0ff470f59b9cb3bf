/*
 * Turns a drag into a move of at most one shelf and eases the content there once the finger has
 * let go. The pager publishes the index of the shelf nearest to the content; the dots compare it
 * on physics steps, and on a change light another dot and make that shelf the active one.
 */
#include "game/shop/shelves/shop_scrolling.h"

#include "engine/ui/scroll_view.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/shelves/shelf.h"

namespace dorvane {

void ShopScrolling::OnStart() {
  for (Object* child : Owner().Children()) {
    // Skips the switched-off template. The shelves must have been built by now, as the list is
    // filled here alone.
    if (!child->IsActive()) continue;
    _shelves.emplace_back(child);
    // A shelf at x = 820 is stored as 240 - 820 = -580. Adding DeltaX back when moving there gives
    // -820, which cancels the shelf's own offset.
    _shelvesPos.push_back(-DeltaX - child->LocalPosition().x);
  }
  GoToFirstShelf();
}

void ShopScrolling::OnEnable() {
  EnableScrolling(true);
  // On the dots, so that a finger taking hold at once cannot stop it.
  const Handle<ShelfMark> dots = FindComponent<ShelfMark>();
  dots->After(Seconds(0.2), [dots] { dots->Set(); });
  After(Seconds(0.2), [this] { GoToFirstShelf(); });
}

void ShopScrolling::GoToFirstShelf() {
  // Both are reset together, or OnFrame would ease the content back to the old target.
  _nextShelfIDToSelect = _selectedShelfID = 0;
  SetX(_shelvesPos.at(0) + DeltaX);
}

void ShopScrolling::EnableScrolling(bool enable) {
  // Enabling also sets _isScrolling, so nothing snaps until a drag has been let go.
  _canScroll = _isScrolling = enable;
  Owner().Parent()->Require<ScrollView>().SetEnabled(enable);
}

void ShopScrolling::Scroll(bool active) {
  auto& view = Owner().Parent()->Require<ScrollView>();
  if (!active) {
    After(PhysicsStep(), [this, &view] { _isScrolling = view.coasts = false; });
    return;
  }
  _startDeltaXPOsition = X();
  // Cancels a release still waiting from the last drag, which would otherwise end this one early.
  StopAllRoutines();
  _isScrolling = view.coasts = true;
}

void ShopScrolling::OnFrame() {
  if (!_canScroll) return;
  if (_isScrolling) {
    _deltaXPOsition = _startDeltaXPOsition - X();
    return;
  }
  // Taking the start away makes a lift count once; the frames after it just ease.
  const bool wasJustLifted = std::exchange(_startDeltaXPOsition, 0.0f) != 0;
  if (wasJustLifted && std::abs(_deltaXPOsition) > MinsignificantDeltaX) {
    // Content dragged from -820 to -1000 gives 180, hence a turn of -1 and the next shelf. The
    // selected index stands still during a drag, so a long drag also moves one page, and the clamp
    // holds it at the ends.
    _nextShelfIDToSelect = GetNextShelfId(_deltaXPOsition > 0 ? -1 : 1);
  }
  // A speed of 10 and a step of 0.02 give 0.2, smoothed to 0.104 of the remaining way. The result
  // stays within 0 and 1, so a high speed cannot overshoot.
  const float share = glm::smoothstep(0.0f, 1.0f, _snapSpeed * Clock::StepLength);
  SetX(Lerp(X(), _shelvesPos[_nextShelfIDToSelect] + DeltaX, share));
  _selectedShelfID = NearestShelf();
}

int ShopScrolling::GetNextShelfId(int turn) const {
  return std::clamp(_selectedShelfID - turn, 0, static_cast<int>(_shelves.size()) - 1);
}

/// Of two that are equally near, the later.
int ShopScrolling::NearestShelf() const {
  int nearest = 0;
  for (int index = 1; index < std::ssize(_shelvesPos); ++index) {
    if (std::abs(X() - _shelvesPos[index]) <= std::abs(X() - _shelvesPos[nearest])) nearest = index;
  }
  return nearest;
}

void ShelfMark::Set() {
  _shopScrolling = FindComponent<ShopScrolling>();
  Object& first = Owner().Child(0);
  for (Object* dot : Owner().Children()) {
    if (dot != &first) dot->Destroy();
  }
  _marks = {first.Require<Image>()};
  while (_marks.size() < _shopScrolling->Shelves().size())
    _marks.emplace_back(first.Copy(Owner()).Require<Image>());
  SetBaseValues();
  // Matches no shelf, so the next physics step lights a dot and activates its shelf even if the
  // index is the same as before.
  _lastActiveShelfId = -1;
  _valuesSet = true;
}

void ShelfMark::SetBaseValues() {
  for (const auto& mark : _marks) {
    mark->Owner().SetLocalScale({_baseScale, 1});
    mark->color = _baseColor;
  }
}

void ShelfMark::OnPhysicsStep() {
  if (!_valuesSet) return;
  _currentActiveShelfId = _shopScrolling->SelectedPanID();
  if (std::exchange(_lastActiveShelfId, _currentActiveShelfId) == _currentActiveShelfId) return;
  // An earlier fade has to stop before the reset, or it would go on colouring the old dot.
  StopAllRoutines();
  SetBaseValues();
  UpdateActiveShelf();
  StartRoutine(Activate(_marks.at(_currentActiveShelfId)));
}

Routine ShelfMark::Activate(Handle<Image> mark) {
  constexpr float Share = 0.1f;
  for (int step = 0; step < LabelChangeSteps; ++step) {
    mark->Owner().SetLocalScale(Lerp(mark->Owner().LocalScale(), Vec3{_activeScale, 1}, Share));
    // Ten steps of a tenth of the rest cover 1 - 0.9^10, about 65% of the way, so the dot ends
    // short of the active values.
    mark->color = Lerp(mark->color, _activeColor, Share);
    co_await PhysicsStep();
  }
}

void ShelfMark::UpdateActiveShelf() {
  _shopScrolling->Shelves().at(_currentActiveShelfId)->Require<ShelfClass>().SetShelfActive();
}

int GetDiamondsButton::LadderAmount(int claims) const {
  return diamondsToGetController->Require<IDiamondsToGet>().DiamondsToGet(claims);
}

}  // namespace dorvane
