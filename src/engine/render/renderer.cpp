#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/render_target.h"
#include "engine/render/detail/shadow_map.h"

namespace engine {
namespace {

constexpr int SmoothSamples = 4;
/// Just before the far plane, so that the sky fills only what the world has left.
constexpr float SkyDepth = 0.999999f;
/// How far, in screen heights, a model in the interface may stand out of it or into it.
constexpr float ModelDepthRange = 2;
/// Models in the interface are lit from above and the front, wherever the world's sun is.
const Atmosphere InterfaceLight{.towardsSun{-0.25f, 0.62f, -0.74f}, .sunlight{1.1f, 1.08f, 1.03f, 1}};

/// A band across the screen, in clip space. Heights run from 0 at the bottom to 1 at the top.
void AddBand(std::vector<FlatVertex>& triangles, float bottom, Color bottomColor, float top, Color topColor) {
  const FlatVertex corners[] = {{{-1, 2 * bottom - 1, SkyDepth}, {}, PackPremultiplied(bottomColor)},
                                {{1, 2 * bottom - 1, SkyDepth}, {}, PackPremultiplied(bottomColor)},
                                {{1, 2 * top - 1, SkyDepth}, {}, PackPremultiplied(topColor)},
                                {{-1, 2 * top - 1, SkyDepth}, {}, PackPremultiplied(topColor)}};
  for (int index : QuadTriangles) triangles.push_back(corners[index]);
}

/// A gradient that eases into its far end, where a straight one would show an edge.
std::vector<FlatVertex> EasedGradient(float from, Color fromColor, float to, Color toColor) {
  constexpr int Bands = 6;
  auto heightAt = [&](int band) { return glm::mix(from, to, static_cast<float>(band) / Bands); };
  auto colorAt = [&](int band) {
    return Lerp(toColor, fromColor, std::pow(1 - static_cast<float>(band) / Bands, 1.4f));
  };
  std::vector<FlatVertex> triangles;
  for (int band = 0; band < Bands; ++band) {
    AddBand(triangles, heightAt(band), colorAt(band), heightAt(band + 1), colorAt(band + 1));
  }
  return triangles;
}

void Scissor(const Rect& clip, float frameHeight) {
  const long left = std::lround(clip.x), right = std::lround(clip.x + clip.width);
  const long top = std::lround(frameHeight - clip.y),
             bottom = std::lround(frameHeight - clip.y - clip.height);
  glScissor(left, bottom, right - left, top - bottom);
}

}  // namespace

struct Renderer::Gpu {
  void Clear(Color color);
  void DrawWorld(const Frame& frame);
  void DrawOverlay(const DrawList& overlay);

  QueuePainter painter;
  ShadowMap shadows;
  std::optional<RenderTarget> target;
  std::optional<RenderTarget> resolved;
};

void Renderer::Gpu::Clear(Color color) {
  target->Bind();
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Gpu::DrawWorld(const Frame& frame) {
  const Atmosphere& air = frame.atmosphere;
  const Color fog = air.fogColor.WithAlpha(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  const MeshPass pass{frame.viewpoint, air, false, shadows.Draw(frame, painter)};

  Clear(fog);
  painter.DrawSolid(frame.world, pass);
  glDepthMask(GL_FALSE);
  painter.DrawTriangles(Mat4(1), nullptr, EasedGradient(1, frame.clearColor, 1 - air.skyHeight, fog));

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  painter.DrawTransparent(frame.world, pass);
  glDisable(GL_DEPTH_TEST);
  painter.DrawTriangles(Mat4(1), nullptr, EasedGradient(0, fog, air.hazeHeight, fog.WithAlpha(0)));
}

void Renderer::Gpu::DrawOverlay(const DrawList& overlay) {
  const Vec2 size = overlay.Size();
  const float reach = ModelDepthRange * size.y;
  const Mat4 pixelsToClip = glm::orthoLH_NO(0.f, size.x, size.y, 0.f, -reach, reach);

  // Each group of models has a slice of the depth range, nearer than the one before: cheaper than clearing.
  // Groups under a cover keep theirs, so that those seen are drawn the same as without it.
  const int groups = overlay.ModelGroups();
  int slicesLeft = groups;
  if (groups > 0) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Command& command : overlay.Commands()) {
    Scissor(command.clip, size.y);
    SetCapability(GL_DEPTH_TEST, command.models != nullptr);
    if (!command.models) {
      painter.DrawTriangles(pixelsToClip, command.texture, command.triangles);
      continue;
    }
    --slicesLeft;
    glDepthRangef(static_cast<float>(slicesLeft) / groups, static_cast<float>(slicesLeft + 1) / groups);
    const Vec3 eye(glm::inverse(command.worldToPixels) * Vec4(size / 2.f, -4 * reach, 1));
    const MeshPass pass{{pixelsToClip * command.worldToPixels, eye}, InterfaceLight};
    painter.DrawSolid(*command.models, pass);
    painter.DrawTransparent(*command.models, pass);
  }
  glDepthRangef(0, 1);
  glDisable(GL_SCISSOR_TEST);
}

Renderer::Renderer() : _gpu(std::make_unique<Gpu>()) {}

Renderer::~Renderer() = default;

int Renderer::Draw(const Frame& frame) {
  const glm::ivec2 size(frame.overlay.Size());
  const int samples = smoothEdges ? SmoothSamples : 0;
  if (!_gpu->target || _gpu->target->Size() != size || _gpu->target->Samples() != samples) {
    _gpu->target.emplace(size, samples);
    _gpu->resolved.emplace(size, 0);
  }
  _gpu->painter.BeginFrame();
  if (frame.overlay.HidesWorld()) {
    _gpu->Clear(frame.atmosphere.fogColor);
  } else {
    _gpu->DrawWorld(frame);
  }
  _gpu->DrawOverlay(frame.overlay);
  _gpu->target->CopyTo(*_gpu->resolved);
  return _gpu->painter.DrawCalls();
}

void Renderer::Present() { _gpu->resolved->CopyTo(0); }

Picture Renderer::ReadPicture() {
  const glm::ivec2 size = _gpu->resolved->Size();
  Picture picture{size.x, size.y, std::vector<PackedColor>(static_cast<size_t>(size.x) * size.y)};
  _gpu->resolved->Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  // OpenGL counts rows from the bottom.
  auto row = [&](int y) { return picture.pixels.begin() + static_cast<ptrdiff_t>(y) * size.x; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (PackedColor& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine
