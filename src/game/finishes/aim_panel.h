// The swinging arrow. A tap stops it, and the nearer it is to upright the more power the finish is given. It
// serves one throw a level.
#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace dorvane {

inline constexpr char AimPanelName[] = "FinishAimPanel";

class AimPanel {
 public:
  virtual ~AimPanel() = default;
  /// The power, from 0 to 1.
  virtual void AimSet(float kf) = 0;

  /// Shows the level's arrow, and has it answer here.
  void ActiveAimPanel();
};

class ThrowingFinishAim : public Component {
 public:
  static constexpr float _perfectAngle = 0;
  static constexpr float _shitAngle = 60;

  void ActivePanel();
  void AimClicked();
  float FindPowerKf() const;
  void SetThrowingFinish(Handle<AimPanel> finish) { _throwingFinish = std::move(finish); }

  Handle<Object> _arrowObject;
  Event<> activated;
  Event<float> stopped;

 private:
  void OnStart() override { _arrowAnimator = Owner().Require<Animator>(); }

  Handle<Animator> _arrowAnimator;
  Handle<AimPanel> _throwingFinish;
};

/// Hands the power on to whatever the scene binds, for a finish that has no rules of its own for it.
class AimRelay : public Component, public AimPanel {
 public:
  void AimSet(float kf) override { aimed.Raise(kf); }

  Event<float> aimed;
};

}  // namespace dorvane
