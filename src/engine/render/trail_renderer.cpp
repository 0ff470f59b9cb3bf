/*
 * Records the object's position each late frame and joins the points into a ribbon of quads that
 * narrows and fades with age.
 */
#include "engine/render/trail_renderer.h"

namespace engine {

void TrailRenderer::OnLateFrame() {
  _points.push_front(Owner().Position());
  // Drops at most one point a frame, so shortening `seconds` later does not shorten a trail that
  // is already long.
  if (static_cast<float>(_points.size()) > seconds / Clock::FrameLength) _points.pop_back();
}

void TrailRenderer::Submit(RenderQueue& queue) const {
  const Vec3 forward = queue.ViewRotation() * axis::Forward;
  queue.BeginFlat(nullptr, Owner().Position());

  std::optional<std::array<FlatVertex, 2>> previous;
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    const Vec3 across = glm::cross(_points[i + 1] - _points[i], forward);
    // A step of no length, or straight along the view, has no sideways direction to normalize.
    if (glm::length(across) < 1e-4f) continue;
    // With 5 points the edges get 1, 0.75, 0.5 and 0.25.
    const float strength = 1 - static_cast<float>(i) / static_cast<float>(_points.size() - 1);
    const Vec3 half = glm::normalize(across) * (width * strength / 2);
    const PackedColor faded = PackPremultiplied(color.WithAlpha(color.a * strength));
    const std::array<FlatVertex, 2> edge{{{_points[i] - half, {}, faded}, {_points[i] + half, {}, faded}}};
    if (previous) queue.AddQuad({(*previous)[0], (*previous)[1], edge[1], edge[0]});
    previous = edge;
  }
}

}  // namespace engine
