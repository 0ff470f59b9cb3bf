// A reward block. The first one that the hero lands on wins the level with its reward, and switches the rest
// off.
#pragma once

#include "engine/render/material.h"
#include "engine/text/world_text.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

/// What a block or box pays, and how it says so: a number of diamonds, or "X3" for three times those picked
/// up.
int RewardValue(int reward, bool multiplication);
std::string RewardLabel(int reward, bool multiplication);
/// Whether what touched is the hero himself or, where that is allowed, a blade that has nearly stopped.
bool IsLanding(const Collider& other, bool allowStickCollision);

class SimpleFinish : public Component, public CollisionListener {
 public:
  void ForceFinish();

  int _reward = 0;
  bool _multiplication = false;
  Handle<WorldText> _rewardText;
  /// The parts that flicker.
  std::vector<Handle<Object>> _finishBlock;
  Event<> _finishEvent;
  float _finishEventTimer = 0.5f;
  float _rewardTimer = 1;
  bool _sendingAward = true;
  bool _flicker = true;
  bool _allowStickCollision = false;
  bool _activeOnStay = true;
  bool disableBaseCollider = true;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void CheckLanding(const Collider& other);
  Routine SelectedMaterialAnimation();
  Routine Flicker();

  MaterialPtr _blockMaterial;
  bool _finished = false;
  bool _paying = false;
};

/// After a throw that has hit no block within eight seconds, the nearest one wins.
class ThrowingForceFinish : public Component {
 public:
  void StartTimer();
  void SetFinished(bool finished) { _finished = finished; }

  std::vector<Handle<SimpleFinish>> _simpleFinishes;

 private:
  void ForceNearest() const;
  bool _finished = false;
};

/// Disarms the level's fail zone.
class KillDeadZone : public Component {
 public:
  void KillDeadthZone();
};

}  // namespace dorvane
