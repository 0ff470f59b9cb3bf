/*
 * Draws a batch of items with one instanced call. The first item's key picks the shader variant,
 * picture, mesh and winding, and what differs between the items, such as transform and tint, goes
 * into an instance buffer. The mesh has to be bound before the instances are fed, since their
 * inputs are recorded in its vertex array beside its own.
 */
#include "engine/render/detail/mesh_painter.h"

#include "engine/render/detail/mesh_shaders.h"

namespace engine {
namespace {

constexpr GLuint FirstInstanceInput = 4;

// The colour's own alpha is lost, as its place carries the flag.
PackedColor PackWithFlag(Color color, bool flag) { return Pack(color.WithAlpha(flag ? 1 : 0)); }

}  // namespace

// A depth-only pass leaves the texture out, so items with different pictures can share a call. A
// transform that flips one axis, such as a scale of (-1, 1, 1), has a negative determinant.
BatchKey::BatchKey(const RenderQueue::MeshItem& item, const MeshPass& pass)
    : mesh(item.mesh),
      texture(pass.depthOnly ? nullptr : item.material->texture.get()),
      shadowed(item.receivesShadows && pass.worldToShadow),
      mirrored(glm::determinant(glm::mat3(item.transform)) < 0) {}

void MeshPainter::Draw(const MeshPass& pass, std::span<const RenderQueue::MeshItem* const> items) {
  // The batch must not be empty, for it has no first item then.
  const BatchKey key(*items.front(), pass);
  UseProgram(pass, key);
  if (key.texture) _cache.Bind(*key.texture);
  _cache.Bind(*key.mesh);
  FeedInstances(items);

  glEnable(GL_CULL_FACE);
  // Mirroring reverses the winding of every triangle. Without the switch, culling would remove the
  // near sides and leave the far ones.
  glFrontFace(key.mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, key.mesh->Indices().size(), GL_UNSIGNED_INT, nullptr, items.size());
}

void MeshPainter::UseProgram(const MeshPass& pass, const BatchKey& key) {
  std::string defines;
  if (pass.depthOnly) defines += "#define DEPTH_ONLY\n";
  if (key.texture) defines += "#define TEXTURED\n";
  if (key.shadowed) defines += "#define SHADOWED\n";
  // The defines serve as both key and first constructor argument. A variant is compiled only when
  // its key is not there yet.
  const GlProgram& program =
      _programsByDefines.try_emplace(defines, defines, MeshVertexShader, MeshFragmentShader).first->second;

  const Atmosphere& air = pass.atmosphere;
  program.Use();
  // A variant may lack some of these uniforms. Their location is then -1, which OpenGL silently
  // ignores.
  program.Set("worldToClip", pass.viewpoint.worldToClip);
  program.Set("eye", pass.viewpoint.position);
  program.Set("towardsSun", glm::normalize(air.towardsSun));
  program.Set("sunlight", air.sunlight);
  program.Set("shade", air.shade);
  program.Set("fogColor", air.fogColor);
  // The shader divides by the length of this range, so it is kept at 1 or more: a start and end of
  // 120 become 120 and 121.
  program.Set("fogRange", Vec2(air.fogStart, std::max(air.fogEnd, air.fogStart + 1)));
  if (key.shadowed) {
    program.Set("worldToShadow", *pass.worldToShadow);
    program.Set("shadowColor", air.shadow);
    program.Set("shadowMap", ShadowMapUnit);
  }
}

void MeshPainter::FeedInstances(std::span<const RenderQueue::MeshItem* const> items) {
  _instances.clear();
  for (const RenderQueue::MeshItem* item : items) {
    const Material& material = *item->material;
    // The last row of the transform is always 0, 0, 0, 1 for the shader's purposes, so three rows
    // are enough.
    Mat4 rows = glm::transpose(item->transform);
    Color tint = material.tint * item->tint;
    // An opaque material's own alpha is ignored, but the item's tint can still fade it.
    if (!material.transparent) tint.a = item->tint.a;
    _instances.push_back({{rows[0], rows[1], rows[2]},
                          tint,
                          PackWithFlag(material.emission, material.lit),
                          PackWithFlag(material.rim, material.fogged),
                          Vec3(material.textureScale, material.glossiness)});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(_instances).size_bytes(), _instances.data(), GL_STREAM_DRAW);

  GLuint location = FirstInstanceInput;
  auto feed = [&](GLint size, GLenum type, size_t offset) {
    PointAttribute(location, size, type, sizeof(Instance), offset);
    glVertexAttribDivisor(location++, 1);
  };
  // Each call takes the next location, so the order must match MeshVertexShader: rows at 4 to 6,
  // tint 7, emission 8, rim 9, surface 10.
  for (size_t row = 0; row < 3; ++row) feed(4, GL_FLOAT, offsetof(Instance, rows) + row * sizeof(Vec4));
  feed(4, GL_FLOAT, offsetof(Instance, tint));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Instance, emissionAndLit));
  feed(4, GL_UNSIGNED_BYTE, offsetof(Instance, rimAndFogged));
  feed(3, GL_FLOAT, offsetof(Instance, textureScaleAndGloss));
}

}  // namespace engine
