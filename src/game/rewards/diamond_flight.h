// The diamonds that show a payout; the caller itself changes the balance. A payout makes some diamonds,
// bursts them out (a target of zero, not destroying) and then gathers them on the counter. Positions are in
// the canvas's world space.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class ISoundController;

class FlyingDiamond : public Component {
 public:
  /// After up to `gap` seconds, covers the share `speed` of the remaining way each physics step.
  void SetInMotion(float gap, bool destroyAfter, Vec3 target, float speed);

  /// The least and the greatest scale.
  Vec2 _StartSize{0};

 private:
  void OnEnable() override;
  Routine Move(bool destroyAfter, Vec3 target, float speed);

  RoutineHandle _departure, _lastMotion;
};

/// The diamonds that have been made and not yet sent home, and what both kinds of flight do with them.
class PendingDiamonds {
 public:
  struct Flight {
    Vec3 target;
    float speed;
    float gap;
    bool destroyAfter;
  };

  Object& Add(const Object& prefab, Object& parent);
  void SetPosition(Vec3 position) const;
  void SpreadOnCircle(Object& reference, Vec2 radii) const;
  /// With a target of zero, each diamond goes to the point that `ownTarget` gives for it.
  void Send(const Flight& flight, const Handle<ISoundController>& sound,
            const std::function<Vec3(const Object& diamond)>& ownTarget);
  void Clear() { _diamonds.clear(); }

 private:
  std::vector<Handle<Object>> _diamonds;
};

class DiamondFlightManager : public Component {
 public:
  void SetEmptyTransform(Object& emptyTransform) { _emptyTransform = emptyTransform; }
  void SetDiamonds(int diamondsNumber);
  void SetDiamondsPosition(Vec3 position) const { _processedDiamonds.SetPosition(position); }
  void SetDiamondPosOnCircle(float minRadius, float maxRadius) const;
  /// A `maxRadius` of 0 stands for `_randomRadius`.
  void RunDiamondsFromPoint(Vec3 target, float speed, float gap, bool destroyAfter, float minRadius = 0,
                            float maxRadius = 0, float zPos = 0);
  Vec3 GetRandomPointOnCircle(float radius, float zPos) const;

  /// Moved about within its parent, whose origin is the centre of every circle.
  Handle<Object> _emptyTransform;
  Handle<Object> _diamondPrefab;
  Vec2 _randomRadius{0};
  /// Makes the diamonds over everything else on the canvas, and destroys them when it is disabled.
  bool onTopOfAll = false;

 private:
  void OnStart() override;
  void OnDisable() override;
  Object& TopParent() const;

  PendingDiamonds _processedDiamonds;
  std::vector<Handle<Object>> _diamonds;
  Handle<ISoundController> _sound;
};

class DiamondFlightController {
 public:
  virtual ~DiamondFlightController() = default;
  virtual void SetEmptyTransform(Object& emptyTransform) = 0;
  virtual void SetDiamonds(int diamondsNumber) = 0;
  virtual void SetDiamondsPosition(Vec3 position) = 0;
  virtual void SetDiamondPosOnCircle(float minRadius, float maxRadius) = 0;
  /// A `maxRadius` of 0 stands for the range from `radius.x` to `radius.y`.
  virtual void RunDiamondsFromPoint(Vec3 radius, Vec3 target, float speed, float gap, bool destroyAfter,
                                    float minRadius, float maxRadius, float zPos) = 0;
};

/// The flight for plain objects. Its diamonds start at the reference point and end with the scene.
class DiamondFlightControllerImpl : public Trackable, public DiamondFlightController, public Initialization {
 public:
  DiamondFlightControllerImpl(Object& parent, Object& diamondPrefab, Handle<ISoundController> soundController)
      : _parent(parent), _diamondPrefab(diamondPrefab), _soundController(std::move(soundController)) {}

  void Initialize() override {}
  void SetEmptyTransform(Object& emptyTransform) override { _emptyTransform = emptyTransform; }
  void SetDiamonds(int diamondsNumber) override;
  void SetDiamondsPosition(Vec3 position) override { _processedDiamonds.SetPosition(position); }
  void SetDiamondPosOnCircle(float minRadius, float maxRadius) override;
  void RunDiamondsFromPoint(Vec3 radius, Vec3 target, float speed, float gap, bool destroyAfter,
                            float minRadius, float maxRadius, float zPos) override;

 private:
  Handle<Object> _parent, _diamondPrefab, _emptyTransform;
  Handle<ISoundController> _soundController;
  PendingDiamonds _processedDiamonds;
};

}  // namespace dorvane
