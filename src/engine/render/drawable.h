// A component that can be seen. While it is enabled on an active object, the camera draws it; below an
// `InterfaceRoot` the interface does instead. It costs nothing in a frame that is not drawn.
#pragma once

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace engine {

class Drawable : public Component {
 public:
  /// Adds what it shows. It must not change the game: most frames of a test are never drawn.
  virtual void Submit(RenderQueue& queue) const = 0;

 protected:
  /// Where a flat thing lies: as its object does, or turned to the viewer.
  Mat4 PlaneOf(const RenderQueue& queue, bool facesViewer) const {
    const Object& owner = Owner();
    return facesViewer ? Compose(owner.Position(), queue.ViewRotation(), owner.WorldScale())
                       : owner.WorldMatrix();
  }
};

}  // namespace engine
