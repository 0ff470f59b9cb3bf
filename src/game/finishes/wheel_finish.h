// A turning wheel that draws the hero in. The first sector that he touches decides the reward, and he turns
// on with it.
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "game/finishes/player_fix_position.h"

namespace dorvane {

class GameManager;
class SoundController;
class ToolsFinder;

class WheelFinish {
 public:
  virtual ~WheelFinish() = default;
  virtual int GetDiamondReward() const = 0;
  virtual Object& WheelTransform() const = 0;
  virtual GameManager& GameState() const = 0;
  virtual Animator& WheelAnimator() const = 0;
  virtual PlayerFixPosition& GetPlayerFixPosition() const = 0;
  virtual Routine WaitPhysicsStep() = 0;
  virtual void Finish(Collider& other, int reward) = 0;
  virtual Routine WaitSeconds(float seconds) = 0;
};

class WheelFinishPresenter {
 public:
  virtual ~WheelFinishPresenter() = default;
  virtual Routine Rotate() = 0;
  virtual Routine FinishAnimation(Handle<Collider> other, int reward) = 0;
  virtual Routine MagnetFromCenter(Handle<Body> rigid) = 0;
};

class WheelFinishImpl : public WheelFinishPresenter {
 public:
  static constexpr char Open[] = "Open";
  static constexpr float DegreesPerStep = 0.5f;

  WheelFinishImpl(WheelFinish& view, ToolsFinder& tools);

  Routine Rotate() override;
  Routine FinishAnimation(Handle<Collider> other, int reward) override;
  Routine MagnetFromCenter(Handle<Body> rigid) override;

 private:
  WheelFinish& _view;
  Handle<Object> _wheelTransform;
  Handle<SoundController> _soundController;
  bool _isFinish = false;
};

/// On the wheel, with the trigger of the area within which it pulls.
class WheelFinishMono : public Component, public CollisionListener, public WheelFinish {
 public:
  int GetDiamondReward() const override;
  Object& WheelTransform() const override { return Owner(); }
  GameManager& GameState() const override;
  Animator& WheelAnimator() const override { return *animator; }
  PlayerFixPosition& GetPlayerFixPosition() const override { return Owner().Require<PlayerFixPosition>(); }
  Routine WaitPhysicsStep() override { co_await PhysicsStep(); }
  void Finish(Collider& other, int reward) override;
  Routine WaitSeconds(float seconds) override { co_await Seconds(seconds); }

  Handle<Animator> animator;
  /// The hero is about to be pulled; a sector has him, with its reward.
  Event<> pulling;
  Event<int> decided;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  std::unique_ptr<WheelFinishPresenter> _presenter;
  bool _decided = false;
};

/// A sector: a grandchild of the wheel.
class WheelFinishPlatform : public Component {
 public:
  void TriggerPlayer(Collider& other) { _wheelFinish->Finish(other, reward); }

  int reward = 0;

 private:
  void OnStart() override;

  Handle<WheelFinish> _wheelFinish;
};

/// On a child of a sector.
class FinishTrigger : public Component, public CollisionListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
