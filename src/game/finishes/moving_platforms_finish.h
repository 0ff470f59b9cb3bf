// A crossing over moving platforms. Each one landed on stops, grows and raises the reward, which is paid at
// the chest on the far side, or wherever the hero falls in.
#pragma once

#include "engine/animation/animator.h"
#include "engine/text/world_text.h"
#include "game/finishes/finish_diamonds.h"
#include "game/layers.h"

namespace dorvane {

/// The final zone, which keeps the reward.
class MovingPlatform : public Component, public CollisionListener {
 public:
  /// It never goes down.
  void SetReward(int reward);
  int CurrentReward() const { return _currentReward; }
  /// Ends the crossing where the hero is, short of the chest.
  void FallIn();

  Handle<ParticleSystem> _waterParticle;
  Handle<FinishDiamonds> _diamonds;
  Handle<Animator> _chestAnimator;
  Handle<WorldText> _currentRewardText;
  /// When set, something else sends the reward.
  bool _sendingAward = false;
  Event<> splashed;

 private:
  void OnTriggerEnter(Collider& other) override;
  void SplashAndPay(Vec3 place);

  bool _finished = false;
  int _currentReward = 200;
};

class MovingPlatformParts : public Component, public CollisionListener {
 public:
  /// Where it comes to rest, below its parent.
  static constexpr float SettledHeight = -8;

  int _reward = 0;
  bool _allowStickCollision = false;
  Handle<Object> _blockObj;
  Vec3 _finishScale{1};
  Handle<MovingPlatform> _movingPlatformFiniah;
  Event<> firstLanding;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  Routine Settle();

  bool _finished = false;
};

class MovingPlatformDeadZone : public Component, public CollisionListener {
 public:
  std::vector<Handle<Animator>> _partsAnimators;
  Event<> fell;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Moves the camera to the drum view, once, as the hero or the blade comes near.
class MovingPlatformsFinishTrigger : public Component, public CollisionListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
