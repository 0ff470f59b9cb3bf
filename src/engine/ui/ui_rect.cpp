/*
 * Derives a rectangle from its parent's area, anchors, extra size and pivot, climbing the parents
 * on each question. Only the local position is stored, so a change of shape would shift anchored
 * positions; Reshape therefore notes them first and puts them back afterwards.
 */
#include "engine/ui/ui_rect.h"

#include <utility>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  return Reshape([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  return Reshape([&] { _pivot = pivot; });
}

UiRect& UiRect::Stretch(Vec2 margin) {
  return SetAnchors(anchor::BottomLeft, anchor::TopRight)
      .SetExtraSize(margin * -2.f)
      .SetAnchoredPosition({0, 0});
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  // Keeps z, which the anchors do not govern.
  Owner().SetLocalPosition({AnchorPoint() + position, Owner().LocalPosition().z});
  return *this;
}

UiRect& UiRect::SetExtraSize(Vec2 extra) {
  return extra == _extraSize ? *this : Reshape([&] { _extraSize = extra; });
}

Rect UiRect::AreaWithin(const Rect& parentArea) const {
  // In a parent of 200 by 100, anchors {0, 0} and {0.5, 1} with extra {10, 0} give 110 by 100; a
  // centred pivot puts its corner at {-55, -50}.
  const Vec2 size = parentArea.Size() * (_anchorMax - _anchorMin) + _extraSize;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect UiRect::WorldArea() const { return BoundsOf(Area(), Owner().WorldMatrix()); }

Vec2 UiRect::FromScreen(Vec2 pixel) const {
  // The object must be under a canvas, whose matrix is inverted here.
  const Vec3 world = glm::inverse(Owner().GetInParents<Canvas>()->WorldToPixels()) * Vec4{pixel, 0, 1};
  return Owner().ToLocal(world);
}

Rect UiRect::ParentArea() const {
  const Handle<Object> parent = Owner().Parent();
  const Handle<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->Area() : Rect{};
}

Vec2 UiRect::AnchorPoint() const {
  const Rect parent = ParentArea();
  // The pivot also picks the point between the anchors: anchors at 0 and 1 with a pivot of 0.25
  // give a quarter of the way across the parent.
  return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

namespace {

/// Only the main thread shapes the interface.
std::vector<std::pair<Handle<UiRect>, Vec2>>& NotedPlaces() {
  static std::vector<std::pair<Handle<UiRect>, Vec2>> places;
  return places;
}

}  // namespace

std::size_t UiRect::NotePlaces() const {
  auto& places = NotedPlaces();
  const std::size_t first = places.size();
  const auto note = [&](UiRect& rect) { places.emplace_back(rect, rect.AnchoredPosition()); };
  Owner().ForEachInChildren<UiRect>(note, true);
  return first;
}

// The order of restoring does not matter, as anchor points depend on the parents' sizes and pivots
// and not on where they are.
void UiRect::RestorePlaces(std::size_t first) const {
  auto& places = NotedPlaces();
  for (std::size_t i = first; i < places.size(); ++i) {
    // A copy, since a reshape that the move sets off may move the list.
    const auto [rect, place] = places[i];
    rect->SetAnchoredPosition(place);
  }
  places.resize(first);
}

Rect BoundsOf(const Rect& area, const Mat4& matrix) {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max = -min;
  // All four corners are needed, since a turn can make any of them the outermost: a 2 by 2 square
  // turned 45 degrees has bounds about 2.83 wide.
  for (const Vec2 share : {anchor::BottomLeft, anchor::TopLeft, anchor::TopRight, anchor::BottomRight}) {
    const Vec2 corner = matrix * Vec4{area.Min() + area.Size() * share, 0, 1};
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
