/*
 * Draws the casters' depth as seen from the sun into a square texture, through the painter's
 * depth-only pass. SunsViewpoint fits a box around a point ahead of the camera, and Draw hands
 * back the matrix of that box. Draw leaves its own framebuffer and viewport set, so the caller
 * must bind its target again before drawing anything else.
 */
#include "engine/render/detail/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int MapSize = 1024;

Viewpoint SunsViewpoint(const Frame& frame) {
  const Atmosphere& air = frame.atmosphere;
  const Vec3 forward = -glm::normalize(air.towardsSun);
  // With x as the up direction, a sun straight overhead still gives a proper rotation; the sun
  // itself must not lie along x.
  const Mat4 turn = glm::lookAtLH(Vec3(0), forward, Vec3(1, 0, 0));
  const Vec3 focus = frame.viewpoint.position + frame.viewpoint.forward * air.shadowDistance;

  // Moving in whole texels keeps the edges of shadows from crawling as the camera follows.
  const float radius = air.shadowRadius;
  const float texel = 2 * radius / MapSize;
  // With a radius of 32 a texel is 64 / 1024 = 0.0625, and a centre at 10.03 snaps to 10.
  const Vec3 center = glm::round(Vec3(turn * Vec4(focus, 1)) / texel) * texel;
  const Mat4 box = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                   center.z - 2 * radius, center.z + 2 * radius);
  return {box * turn, focus, forward};
}

}  // namespace

ShadowMap::ShadowMap() {
  glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, MapSize, MapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Sampling then gives the outcome of comparing a reference depth with the map, not the stored
  // depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Leaves unit 0 active, so that later binds there do not push the map out of its own unit.
  glActiveTexture(GL_TEXTURE0);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

std::optional<Mat4> ShadowMap::Draw(const Frame& frame, QueuePainter& painter) {
  // Also true of a queue without meshes. The map then keeps whatever it held before.
  if (std::ranges::none_of(frame.world.Meshes(), &RenderQueue::MeshItem::receivesShadows))
    return std::nullopt;

  const MeshPass pass{.viewpoint = SunsViewpoint(frame), .depthOnly = true};
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, MapSize, MapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  painter.DrawSolid(frame.world, pass);
  return pass.viewpoint.worldToClip;
}

}  // namespace engine
