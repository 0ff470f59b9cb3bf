/*
 * Sets up a framebuffer with a colour and a depth renderbuffer to draw into after Bind, and blits
 * the colours elsewhere in CopyTo. Both buffers get the same size and sample count, as a complete
 * framebuffer needs equal sample counts.
 */
#include "engine/render/detail/render_target.h"

#include <fmt/core.h>

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
  auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // The attachments go to whichever framebuffer is bound, so this one must come first. It stays
  // bound after construction.
  Bind();
  attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("OpenGL cannot draw a frame of {} x {}", size.x, size.y));
  }
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binding to GL_FRAMEBUFFER sets both reading and drawing; without it, later reads would still
  // come from this target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
