// The final-height throw. The hero is brought to a point and grows one last blade; a sliding handle then sets
// the force with which it is spun off, and the reward blocks where it lands do the rest.
#pragma once

#include "engine/ui/ui_rect.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class FinalAimTask : public Component {
 public:
  /// 100 with the handle at the bar's centre, 0 at its ends.
  float Force() const;
  void FinalTap();

  float _maxXPoint = 1;
  Handle<UiRect> _handle;
  /// With the force as a share of the greatest.
  Event<float> stopped;
};

class FinishStart : public Component, public CollisionListener {
 public:
  void FinalHeighDone();
  void AimTaskDone(float force);

  Handle<FinalAimTask> _finalAimTask;
  Handle<Object> FinishBlock, FinishPoint;
  bool Finished = false;
  /// The hero may grow the blade; he has grown it; it is about to be spun off.
  Event<> ready, grown, throwing;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine SetHeroToPoint();
};

}  // namespace dorvane
