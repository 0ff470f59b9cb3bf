// The hero is stood before a turning wheel on a blade that grows by itself, and one tap throws him at it. The
// first cabin hit breaks and decides the reward; the jackpot brings the whole wheel down.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/pointer_events.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class FerrisWheelFinish : public Component, public CollisionListener {
 public:
  /// Only the first counts.
  void SetReward(int reward);
  bool CanBreakBox() const { return !_rewardChosen; }

  /// The hero is carried to 2 above it.
  Handle<Object> _finishPoint;
  Handle<Object> _additionalFinish;
  /// The finish has the hero; it waits for the tap; he is thrown.
  Event<> entered, ready, thrown;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine GoToFinishLine(Handle<Object> controlPanel);

  bool _rewardChosen = false;
};

/// Added to the touch surface, for one press.
class FerrisWheelControlPanel : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;

  Event<> tapped;

 private:
  bool _used = false;
};

class FerrisWheelBox : public Component, public CollisionListener {
 public:
  int _boxReward = 0;
  std::vector<Handle<Object>> _boxParts;
  Handle<ParticleSystem> _particle, _particle2;
  /// With a body.
  Blueprint _diamondTemplate;
  Handle<Object> _diamondSpawnPoint;
  int _diamondsToSpawn = 0;
  /// The jackpot, with the other boxes and the three parts of the wheel.
  bool _maxBox = false;
  std::vector<Handle<FerrisWheelBox>> _allBoxes;
  std::vector<Handle<Body>> _whellParts;
  Handle<Animator> _mainAnimator;
  Handle<FerrisWheelFinish> _ferrisWheelFinish;
  /// It was hit, and its reward is the one.
  Event<> won;

 private:
  void OnTriggerEnter(Collider& other) override;
  void BreakTheBox();
  void CutAllBox();
};

}  // namespace dorvane
