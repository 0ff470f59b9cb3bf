/*
 * Keeps one driver copy for each mesh and texture, found by the address of the original. A mesh is
 * uploaded when its entry is made, a texture again whenever its revision has changed. The entries
 * hold weak pointers, so the cache keeps no original alive.
 */
#include "engine/render/detail/gpu_cache.h"

#include "engine/render/detail/mipmaps.h"

namespace engine {
namespace {

void Upload(const Texture& texture) {
  bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
  auto load = [&](int level, int width, int height, const uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, isAlpha ? GL_R8 : GL_RGBA8, width, height, 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  };
  // Rows are packed without gaps. With the default alignment of 4, an alpha texture 5 pixels wide
  // would be read as if each row took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  load(0, texture.Width(), texture.Height(), texture.Pixels().data());
  // The single channel is read back as all four, so a value of 0.5 reaches the shader as 0.5 in
  // red, green, blue and alpha.
  if (isAlpha) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  for (GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, direction, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  // Blending two mipmap levels would double the software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // The plain linear filter reads level 0 alone, so the texture is complete without smaller
  // levels.
  if (!texture.mipmaps) return;
  int level = 0;
  for (const MipmapLevel& smaller :
       Mipmaps(texture.Width(), texture.Height(), texture.BytesPerPixel(), texture.Pixels())) {
    load(++level, smaller.width, smaller.height, smaller.pixels.data());
  }
}

}  // namespace

// An address can be given out again, and an entry left behind would then pass for the copy of a
// new mesh or texture at the same place.
void GpuCache::DropUnused() {
  auto isGone = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(_meshes, isGone);
  std::erase_if(_textures, isGone);
}

void GpuCache::Bind(const Mesh& mesh) {
  auto [entry, isNew] = _meshes.try_emplace(&mesh);
  GpuMesh& copy = entry->second;
  // Bound before the upload, because the index buffer and the inputs set below are recorded in it.
  // Later binds need nothing else.
  glBindVertexArray(copy.vertexArray);
  if (!isNew) return;

  copy.original = mesh.weak_from_this();
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.Vertices()).size_bytes(), mesh.Vertices().data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.Indices()).size_bytes(), mesh.Indices().data(),
               GL_STATIC_DRAW);
  PointAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  PointAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  PointAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void GpuCache::Bind(const Texture& texture) {
  GpuTexture& copy = _textures[&texture];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // A new entry starts at revision -1, so a texture that counts from 0 is uploaded on its first
  // bind.
  if (copy.revision == texture.Revision()) return;
  copy.original = texture.weak_from_this();
  copy.revision = texture.Revision();
  Upload(texture);
}

}  // namespace engine
