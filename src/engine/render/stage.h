// The module that gathers a frame: the world through the main camera, then the interface over it.
#pragma once

#include "engine/render/frame.h"
#include "engine/scene/component.h"

namespace engine {

/// The interface paints the drawables below this object, so the camera leaves them out.
class InterfaceRoot : public Component {};

class Stage {
 public:
  static constexpr bool MadeOnFirstUse = true;
  /// `size` is in pixels. The frame points into the scene: draw it before the game runs on.
  Frame Compose(Vec2 size) const;

  /// Lasts across scene loads.
  Atmosphere atmosphere;
  /// Raised for each frame that is drawn.
  Event<DrawList&> PaintInterface;
};

}  // namespace engine
