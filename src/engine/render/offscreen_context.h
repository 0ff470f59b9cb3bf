// An OpenGL ES 3 context with no window and no display, current on this thread for as long as it lives.
#pragma once

namespace engine {

class OffscreenContext {
 public:
  /// Throws when the machine cannot give one.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* _display;
  void* _context = nullptr;
};

}  // namespace engine
