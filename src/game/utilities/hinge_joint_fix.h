// A hinge anchors itself in whatever pose its object has when it is enabled. This puts the object back in its
// first pose while it is off, and lets it resume where it was once the hinge has anchored again.
#pragma once

#include <optional>

#include "game/prelude.h"

namespace dorvane {

class HingeJointFix : public Component {
 protected:
  void OnCreate() override { _initial = CurrentPose(); }
  void OnDisable() override {
    if (!_onDisable) _onDisable = CurrentPose();
    TakePose(_initial);
  }
  void OnFrame() override {
    if (_onDisable) TakePose(*std::exchange(_onDisable, std::nullopt));
  }

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
  };
  Pose CurrentPose() const { return {Owner().LocalPosition(), Owner().LocalRotation()}; }
  void TakePose(const Pose& pose) { Owner().SetLocalPosition(pose.position).SetLocalRotation(pose.rotation); }

  Pose _initial;
  std::optional<Pose> _onDisable;
};

}  // namespace dorvane
