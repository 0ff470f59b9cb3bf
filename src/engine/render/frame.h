// Everything that one picture shows, gathered without touching the graphics driver.
#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_queue.h"

namespace engine {

struct Viewpoint {
  Mat4 worldToClip{1};
  Vec3 position{0};
  Vec3 forward{0, 0, 1};
};

struct Frame {
  explicit Frame(Vec2 size) : overlay(size) {}

  Viewpoint viewpoint;
  Color clearColor{0.30f, 0.70f, 1, 1};
  Atmosphere atmosphere;
  RenderQueue world;
  DrawList overlay;
};

}  // namespace engine
