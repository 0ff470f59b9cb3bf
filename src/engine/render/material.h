// How a surface looks. Colours travel with each instance, so a thousand materials cost no more draw calls
// than one; only a different texture or transparency splits a batch.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

struct Material {
  Color tint = White;      ///< "_ColorTint" or "_Color": multiplies the mesh's own colours.
  Color emission = Black;  ///< "_EmissionColor": added after lighting.
  Color rim = Black;       ///< "_RimColor": a faint glow on faces seen edge-on.
  float glossiness = 0;    ///< "_Glossiness": how brightly faces glint; 0 is matt, 1 shiny, 3 a flash.
  TexturePtr texture;      ///< "_MainTex": multiplies the colour. Its alpha counts only when `transparent`.
  Vec2 textureScale{1};
  bool transparent = false;  ///< Blends by alpha, far to near after all that is solid, and casts no shadow.
  bool lit = true;
  bool fogged = true;
  int renderQueue =
      3000;  ///< Among transparent things, a higher number is drawn later whatever its distance.

  /// By the names above. An unknown name throws.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetTexture(std::string_view name, TexturePtr value);
};

using MaterialPtr = std::shared_ptr<Material>;

/// `MakeMaterial({.tint = gold, .glossiness = 1})`
inline MaterialPtr MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
