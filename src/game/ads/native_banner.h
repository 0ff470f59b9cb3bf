// The 3D banner: on levels where the remote switch allows it and No-Ads is not owned, a board floats ahead of
// the hero and a little above the camera, bobbing, glides aside and settles as the finish comes near, and
// flies away upwards when No-Ads is bought. No advert service is involved.
#pragma once

#include <memory>

#include "game/config/quillmar_config.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class CamMove;
class IAPManager;
class MapBuilder;
class ToolsFinder;
class WaitingView;

class NativeBanner : public IDisposable {
 public:
  /// One frame of following.
  virtual void Update() = 0;
};

class NativeBannerEmptyImpl : public NativeBanner {
 public:
  void Update() override {}
  void Dispose() override {}
};

class NativeBannerImpl : public NativeBanner, public Trackable {
 public:
  /// How fast it closes in on its target, for each unit of distance and second.
  static constexpr float Speed = 0.03f;
  /// It stops following this far before the finish's end point.
  static constexpr float StopDistance = 50;

  NativeBannerImpl(Object& banner, Object& hero, MapBuilder& mapBuilder, CamMove& camMove,
                   WaitingView& waitingView, IAPManager& iapManager);
  void Start();
  void Update() override;
  void Dispose() override;

 private:
  void StopFollow();
  void CheckNoAds();
  Routine Settle();
  Routine Hide();

  Handle<Object> _transform;
  Handle<Object> _hero;
  Handle<MapBuilder> _mapBuilder;
  Handle<CamMove> _camMove;
  WaitingView& _waitingView;
  Handle<IAPManager> _iapManager;
  /// From (hero x, camera rig y, 0): in the sky behind the level, under the level's progress bar.
  Vec3 _offset{110, 12, 140};
  Vec3 _idleAngles{0, 13, 2};
  /// While it follows.
  Vec3 _angles{0};
  bool _stopFollow = false;
  /// Only for the eye, so it draws from a source of its own.
  Random _random{7};
};

class NativeBannerFactory {
 public:
  NativeBannerFactory(ToolsFinder& toolsFinder, std::shared_ptr<QuillmarConfig> quillmarConfig,
                      IAPManager& iapManager)
      : _toolsFinder(toolsFinder), _quillmarConfig(std::move(quillmarConfig)), _iapManager(iapManager) {}

  /// An empty banner when the switch is off, or No-Ads is owned.
  std::shared_ptr<NativeBanner> Create(const Object& bannerTemplate) const;

 private:
  ToolsFinder& _toolsFinder;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  IAPManager& _iapManager;
};

}  // namespace dorvane
