// The buffers that a frame is drawn into.
#pragma once

#include "engine/render/detail/gl_objects.h"

namespace engine {

class RenderTarget {
 public:
  /// With `samples` 0, edges are not smoothed.
  RenderTarget(glm::ivec2 size, int samples);

  glm::ivec2 Size() const { return _size; }
  int Samples() const { return _samples; }

  void Bind() const;
  /// Copies the colours to a framebuffer of the same size, which stays bound.
  void CopyTo(GLuint framebuffer) const;
  void CopyTo(const RenderTarget& other) const { CopyTo(other._framebuffer); }

 private:
  glm::ivec2 _size;
  int _samples;
  GlRenderbuffer _color;
  GlRenderbuffer _depth;
  GlFramebuffer _framebuffer;
};

}  // namespace engine
