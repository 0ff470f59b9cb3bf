/*
 * Sends finished triangles through one of two variants of a small shader, with or without a
 * picture. The layout of a vertex is set once in the constructor and kept by the vertex array, so
 * Draw only refills the buffer. Blending and depth testing stay as the caller has set them.
 */
#include "engine/render/detail/flat_painter.h"

namespace engine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  vUv = uv;
  vColor = color;
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
#ifdef TEXTURED
  // Leaning towards the larger mipmap keeps icons crisp.
  result = vColor * texture(picture, vUv, -0.4);
#else
  result = vColor;
#endif
})";

}  // namespace

FlatPainter::FlatPainter(GpuCache& cache)
    : _cache(cache),
      _plain("", VertexShader, FragmentShader),
      _textured("#define TEXTURED\n", VertexShader, FragmentShader) {
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  PointAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  PointAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPainter::Draw(const Mat4& toClip, const Texture* texture, std::span<const FlatVertex> triangles) {
  const GlProgram& program = texture ? _textured : _plain;
  program.Use();
  program.Set("toClip", toClip);
  // The sampler `picture` is never set, so it keeps its default of unit 0, where the cache binds.
  if (texture) _cache.Bind(*texture);

  // Triangles may wind either way here. MeshPainter turns culling on again for itself.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_vertexArray);
  // A vertex array does not restore the array buffer binding, and glBufferData fills whichever
  // buffer is bound.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, triangles.size());
}

}  // namespace engine
