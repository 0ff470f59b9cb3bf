// Owners of OpenGL objects. They must go before the context does.
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() { Generate(1, &_name); }
  ~GlName() { Delete(1, &_name); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
 public:
  /// `defines` goes before both sources. Throws when they do not compile.
  GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource);
  ~GlProgram() { glDeleteProgram(_name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_name); }

  /// These need the program in use. A colour is set without its alpha.
  void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Color value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0][0]);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name;
};

/// Feeds a shader input from the bound array buffer. Bytes arrive as 0 to 1.
void PointAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset);

void SetCapability(GLenum capability, bool on);

}  // namespace engine
