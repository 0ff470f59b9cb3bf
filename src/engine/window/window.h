// The game's window, with an OpenGL ES 3 context that is current for as long as it lives. It is resizable and
// counts in real pixels, so it is sharp on a dense display. The mouse's left button, or the first touch, is
// the finger; the S key shakes the device.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Window {
 public:
  /// `size` is in the desktop's units, and shrinks to fit the display. Throws, with one line for the player,
  /// when there is no display or no OpenGL ES 3.
  Window(const std::string& title, glm::ivec2 size);
  ~Window();

  /// Passes on what has happened to the launch's `Pointer` and `Device`: touches, keys, the screen's size,
  /// pause and resume, and the wish to quit.
  void DeliverEvents();
  /// Shows what the renderer has presented.
  void Swap();

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace engine
