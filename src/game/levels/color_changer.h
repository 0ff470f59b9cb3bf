// The pattern of the road and the tints of the sky, which change with every level.
#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class ColorChanger : public BaseScreenController {
 public:
  /// Called by the map builder once the world is dressed.
  void OnStartCalled();
  void SetColors(int preset);

  Handle<SpriteRenderer> _BackgroundTopSprite, _BackgroundTopSprite2, _BackgroundButtomSprite;
  MaterialPtr _cloudMaterial;
  /// One of each for every preset.
  std::vector<Color> _TopBackGround, _ButtomBackGround, _backGroundContent;
  std::vector<TexturePtr> _roadTextures;

 private:
  void Apply(std::size_t preset) const;
};

/// Makes the road's texture repeat along it instead of stretching.
class MaterialImageScaler : public Component {
 public:
  Vec2 _baseTiling{-0.05f, 0};

 private:
  void OnStart() override;
};

}  // namespace dorvane
