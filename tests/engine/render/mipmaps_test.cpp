/*
 * Compares the levels that Mipmaps computes with those that glGenerateMipmap makes from the same
 * noise. The driver's levels are read back through a framebuffer, since OpenGL ES has no call that
 * reads a texture directly.
 */
#include "engine/render/detail/mipmaps.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/detail/gl_objects.h"
#include "engine/render/offscreen_context.h"

namespace engine {
namespace {

std::vector<uint8_t> Noise(size_t bytes) {
  std::vector<uint8_t> noise(bytes);
  uint32_t state = 12345;
  for (uint8_t& byte : noise) {
    state = state * 1664525 + 1013904223;
    // Takes the top byte, as the low bits of such a generator repeat after a few steps.
    byte = static_cast<uint8_t>(state >> 24);
  }
  return noise;
}

std::vector<uint8_t> DriversLevel(GLuint texture, int level, int width, int height) {
  GlFramebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Noise shows any pixel sampled from the wrong place; odd sizes show where the halves do not line up.
TEST(Mipmaps, AreThoseThatTheDriverMakes) {
  // GL calls need a current context, so this comes first and outlives the textures made in the
  // loop.
  const OffscreenContext context;
  for (const auto& [width, height] : {std::pair{16, 16}, {100, 60}, {37, 91}, {129, 64}, {5, 3}, {1, 7}}) {
    const std::vector<uint8_t> pixels = Noise(static_cast<size_t>(width) * height * 4);
    const GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);

    const std::vector<MipmapLevel> levels = Mipmaps(width, height, 4, pixels);
    // The full-size picture is not among the levels: 100 x 60 gives bit width 7 and so 6 levels,
    // 50 x 30, 25 x 15, 12 x 7, 6 x 3, 3 x 1 and 1 x 1.
    ASSERT_EQ(levels.size(), std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1);
    EXPECT_EQ(levels.back().width * levels.back().height, 1);
    for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
      // Level 0 in GL is the picture itself, so our first entry matches level 1.
      const MipmapLevel& ours = levels[level - 1];
      const std::vector<uint8_t> drivers = DriversLevel(texture, level, ours.width, ours.height);
      int worst = 0;
      for (size_t i = 0; i < drivers.size(); ++i)
        worst = std::max(worst, std::abs(drivers[i] - ours.pixels[i]));
      // One step in 255 is left for differences in rounding.
      EXPECT_LE(worst, 1) << width << " x " << height << ", level " << level;
    }
  }
}

}  // namespace
}  // namespace engine
