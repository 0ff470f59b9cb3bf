/*
 * Gives the built level its background, camera colour, fog and music. An ordinary level takes the
 * preset named by its composition, and a crystal level takes the saved colour scheme; both are
 * applied through SetWorld. The composition must be loaded first, because WorldId reads it.
 */
#include "game/levels/world_chose.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage.h"
#include "engine/storage/preferences.h"
#include "game/layers.h"
#include "game/levels/map_builder.h"
#include "game/sound/background_music.h"

namespace dorvane {

std::size_t CrystalRushLevelGetterMono::Current() const {
  return static_cast<std::size_t>(Use<Preferences>().GetIndex(NumberCrystalLevel, crystalLevel.size(), 1));
}

void CrystalRushLevelGetterMono::NextColorScheme() {
  if (!Owner().Require<MapBuilder>().isCrystalLevel()) return;
  // Wraps round: with 4 schemes, 3 is followed by 0. Other levels return above and leave the
  // scheme as it is.
  Use<Preferences>().SetInt(NumberCrystalLevel, static_cast<int>((Current() + 1) % crystalLevel.size()));
}

void WorldChose::OnStartCalled() {
  const auto& builder = Owner().Require<MapBuilder>();
  const int count = static_cast<int>(_mapBackgroundPresets.size());
  // A world past the end of the presets is replaced by a random one. The result is kept so that
  // the music and the background use the same draw.
  const int world = builder.WorldId() < count ? builder.WorldId() : Use<Random>().Range(0, count);
  _worldId = static_cast<std::size_t>(world);

  if (builder.isCrystalLevel()) {
    SetCrystalWorld();
    _loopController->SetCrystalLoop();
  } else {
    _loopController->ChangeLoop(world);
    SetWorld(_mapBackgroundPresets.at(_worldId));
    InitializeCompleted.Raise(Hostage());
  }
}

void WorldChose::SetWorld(const MapBackgroundPreset& world) const {
  Object::Spawn("Background", {}, world.WorldBackTemplate);
  _backImage->color = world.BackImageColor;
  Camera::Main()->clearColor = world.CameraColor.WithAlpha(1);
  Atmosphere& atmosphere = Use<Stage>().atmosphere;
  atmosphere.fogColor = world.FogColor;
  atmosphere.fogStart = world.FogDistance.x;
  atmosphere.fogEnd = world.FogDistance.y;
}

void WorldChose::SetCrystalWorld() const {
  const Vec2 farFog{770, 1400};
  const CrystalLevelProperty& look = Owner().Require<CrystalRushLevelGetter>().GetCurrentCrystalLevel();
  // The preset is filled by position, so these values must follow the order of its fields.
  SetWorld({look.GetTemplate, {}, look.GetBackColor, look.GetFogColor, look.GetCameraColor, farFog});
  _crystalMaterial->tint = look.GetCrystalColor;
  const auto diamond = FindWithTag(tag::Diamond);
  // The diamond must already be in the scene, which is why this runs after the map is built.
  if (!diamond) throw std::logic_error("Diamond game object is null");
  diamond->GetInChildren<MeshRenderer>()->SharedMaterial()->tint = look.GetCrystalColor;
}

}  // namespace dorvane
