#pragma once

#include "game/rewards/dynamic_changeable_number.h"
#include "game/sound/asmr_controller.h"

namespace dorvane {

/// Gives each tick of the counting number beside it a crystal's sound and haptic.
class ChangeableNumberSoundEffects : public Component {
 private:
  void OnStart() override {
    Owner().Require<DynamicChangeableNumber>().OneTicEvent.Subscribe(ASMRController::Find(),
                                                                     &ASMRController::SetCristallsEffects);
  }
};

}  // namespace dorvane
