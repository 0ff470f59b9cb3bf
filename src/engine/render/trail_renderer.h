// A ribbon that follows its object, facing the viewer, and thins out behind it.
#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace engine {

class TrailRenderer : public Drawable {
 public:
  void Submit(RenderQueue& queue) const override;

  float seconds = 0.25f;
  float width = 1;  ///< In the world's units, at the head.
  Color color = White;

 protected:
  void OnDisable() override { _points.clear(); }
  void OnLateFrame() override;

 private:
  /// One for each frame, the newest first.
  std::deque<Vec3> _points;
};

}  // namespace engine
