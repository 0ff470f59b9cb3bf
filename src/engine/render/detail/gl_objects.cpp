/*
 * Builds shader programs and wires up vertex inputs. A program's two stages are compiled with the
 * same defines and then linked, and a failure at either step throws with the start of the driver's
 * message.
 */
#include "engine/render/detail/gl_objects.h"

#include <stdexcept>

namespace engine {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& defines, const char* source) {
  // The version line has to come first, so the sources carry none of their own. The defines
  // precede the source for its #ifdef lines to see them, and each must end with a line break.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion and goes with the program, so its
  // status can still be read below.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[512] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}  // namespace

GlProgram::GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : _name(glCreateProgram()) {
  AttachShader(_name, GL_VERTEX_SHADER, defines, vertexSource);
  AttachShader(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[512] = "";
  glGetProgramInfoLog(_name, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("A shader does not link: ") + message);
}

void PointAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // This records the array buffer bound at this moment in the bound vertex array, so both must be
  // bound before the call.
  glVertexAttribPointer(
      location, size, type, type == GL_UNSIGNED_BYTE, stride,
      reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes offsets so
}

void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace engine
