// Dresses the level in its world, or on every seventh level in a crystal look: backdrop, sky, fog and music.
#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace dorvane {

class LoopEnable;

struct MapBackgroundPreset {
  Blueprint WorldBackTemplate;
  Blueprint HostageTemplate;
  Color BackImageColor, FogColor, CameraColor;
  /// Where the fog starts and ends.
  Vec2 FogDistance{0};
};

struct CrystalLevelProperty {
  Blueprint GetTemplate;
  Color GetBackColor, GetCameraColor, GetCrystalColor, GetFogColor;
};

class CrystalRushLevelGetter {
 public:
  virtual ~CrystalRushLevelGetter() = default;
  /// Moves on to the next look, if this is a crystal level.
  virtual void NextColorScheme() = 0;
  virtual const CrystalLevelProperty& GetCurrentCrystalLevel() const = 0;
};

class CrystalRushLevelGetterMono : public Component, public CrystalRushLevelGetter {
 public:
  static constexpr const char* NumberCrystalLevel = "NumberCrystalLevel";

  void NextColorScheme() override;
  const CrystalLevelProperty& GetCurrentCrystalLevel() const override { return crystalLevel.at(Current()); }

  std::vector<CrystalLevelProperty> crystalLevel;

 private:
  std::size_t Current() const;
};

class WorldChose : public Component {
 public:
  /// Called by the map builder once the map is laid.
  void OnStartCalled();
  const Blueprint& Hostage() const { return _mapBackgroundPresets.at(_worldId).HostageTemplate; }

  /// Hands out the world's hostage. It is not raised on a crystal level.
  Event<const Blueprint&> InitializeCompleted;

  Handle<SpriteRenderer> _backImage;
  std::vector<MapBackgroundPreset> _mapBackgroundPresets;
  Handle<LoopEnable> _loopController;
  MaterialPtr _crystalMaterial;

 private:
  void SetWorld(const MapBackgroundPreset& world) const;
  void SetCrystalWorld() const;

  std::size_t _worldId = 0;
};

}  // namespace dorvane
