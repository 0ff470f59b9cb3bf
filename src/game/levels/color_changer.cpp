/*
 * The level number chooses a preset, which is applied one physics step later to the ground, clouds
 * and sky.
 */
#include "game/levels/color_changer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"

namespace dorvane {

void ColorChanger::OnStartCalled() {
  // With five textures, level 7 gets preset 2. There must be at least one texture, and the colour
  // lists must reach as far.
  SetColors(_baseWrapper->GetCurrentLevel() % static_cast<int>(_roadTextures.size()));
}

void ColorChanger::SetColors(int preset) {
  if (Use<Scenes>().Active().Name() == "SampleScene-blackwhite") return;
  After(PhysicsStep(), [this, preset] { Apply(static_cast<std::size_t>(preset)); });
}

void ColorChanger::Apply(std::size_t preset) const {
  for (const auto& ground : FindAllWithTag(tag::Ground)) {
    if (const auto renderer = ground->Get<MeshRenderer>())
      renderer->OwnMaterial().texture = _roadTextures.at(preset);
  }
  _cloudMaterial->emission = _backGroundContent.at(preset);
  _BackgroundTopSprite->color = _BackgroundTopSprite2->color = _TopBackGround.at(preset);
  _BackgroundButtomSprite->color = _ButtomBackGround.at(preset);
}

void MaterialImageScaler::OnStart() {
  // An x scale of 40 gives a tiling of -2.
  Owner().Require<MeshRenderer>().OwnMaterial().textureScale = _baseTiling * Vec2(Owner().LocalScale());
}

}  // namespace dorvane
