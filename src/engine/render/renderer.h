// Draws frames with OpenGL ES 3. It needs a current context for its whole life (a window's, or an
// `OffscreenContext`), and nothing else in the engine touches the driver.
//
// A frame is: shadow casters, solid meshes, sky, transparent things, haze, interface. Under an interface that
// covers the whole frame with an opaque colour, only the interface is drawn.
#pragma once

#include <memory>

#include "engine/render/frame.h"
#include "engine/render/picture.h"

namespace engine {

class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Returns the number of draw calls.
  int Draw(const Frame& frame);
  /// Copies the last frame to the window.
  void Present();
  Picture ReadPicture();

  bool smoothEdges = true;

 private:
  struct Gpu;
  std::unique_ptr<Gpu> _gpu;
};

}  // namespace engine
