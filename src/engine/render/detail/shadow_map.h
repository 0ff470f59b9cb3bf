// The depth of every shadow caster near the camera, as the sun sees it.
#pragma once

#include "engine/render/detail/queue_painter.h"

namespace engine {

class ShadowMap {
 public:
  ShadowMap();

  /// Draws the casters and leaves the map bound to `ShadowMapUnit`. Returns the transform from the world to
  /// the map, or nothing when no mesh receives shadows.
  std::optional<Mat4> Draw(const Frame& frame, QueuePainter& painter);

 private:
  GlTexture _depth;
  GlFramebuffer _framebuffer;
};

}  // namespace engine
