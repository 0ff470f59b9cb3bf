// A flat picture in the world, centred on its object in the x-y plane. It takes no light and no fog.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  /// Without a sprite it is a plain rectangle.
  explicit SpriteRenderer(Sprite shownSprite = {}, Vec2 localSize = Vec2{1})
      : sprite(std::move(shownSprite)), size(localSize) {}

  void Submit(RenderQueue& queue) const override;

  Sprite sprite;
  Vec2 size;
  Color color = White;
  float glow = 0;  ///< From 0, which covers what is behind, to 1, which only adds light.
  bool facesCamera = false;
  int order = DefaultDrawOrder;
};

}  // namespace engine
