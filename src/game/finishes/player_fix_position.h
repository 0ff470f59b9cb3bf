// Stops the hero, puts his blade away and fixes him to the wheel.
#pragma once

#include <memory>

#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

// What the presenter needs from the scene: an object to hang the hero on, a wait and a way to run
// routines. PlayerFixPositionImpl knows the component only through this.
class PlayerFixPosition {
 public:
  virtual ~PlayerFixPosition() = default;
  virtual Object& WheelTransform() const = 0;
  virtual Routine WaitSeconds(float seconds) = 0;
  virtual void PlayRoutine(Routine routine) = 0;
  virtual void StopMove(Collider& other) = 0;
};

class PlayerFixPositionPresenter {
 public:
  virtual ~PlayerFixPositionPresenter() = default;
  /// Does nothing once the hero has been fixed.
  virtual void PlayerTrigger(Collider& other) = 0;
  // Goes ahead even if the hero has been fixed before, unlike PlayerTrigger.
  virtual void StopMovePlayer(Collider& other) = 0;
};

class PlayerFixPositionImpl : public PlayerFixPositionPresenter {
 public:
  explicit PlayerFixPositionImpl(PlayerFixPosition& view) : _view(view) {}

  void PlayerTrigger(Collider& other) override;
  void StopMovePlayer(Collider& other) override;

 private:
  Routine Fix(Handle<Body> hero);

  // Must outlive the presenter. PlayerFixPositionMono sees to that by owning the presenter whose
  // view it is.
  PlayerFixPosition& _view;
  // True once the hero has been stopped, not before: PlayerTrigger acts only while it is false.
  bool _isFirst = false;
};

// The component at the wheel, whose own object becomes the hero's parent. StopMove needs OnCreate
// to have run, since _presenter is null until then.
class PlayerFixPositionMono : public Component, public PlayerFixPosition {
 public:
  Object& WheelTransform() const override { return Owner(); }
  Routine WaitSeconds(float seconds) override { co_await Seconds(seconds); }
  void PlayRoutine(Routine routine) override { StartRoutine(std::move(routine)); }
  void StopMove(Collider& other) override { _presenter->StopMovePlayer(other); }

 private:
  void OnCreate() override { _presenter = std::make_unique<PlayerFixPositionImpl>(*this); }

  std::unique_ptr<PlayerFixPositionPresenter> _presenter;
};

}  // namespace dorvane
