// The subscriber's diamonds, offered as a pop-up. Its claim pays `reward` once for each opening, flies the
// diamonds to the balance and brings the start screen back.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace dorvane {

class VipReward : public Component {
 public:
  static constexpr int MaxParticlesOnScreen = 80;
  static constexpr char EntryForDiamond[] = "EntryForDiamond";

  Handle<Button> button;
  int reward = 0;

  void Show();

 private:
  void OnStart() override;
  void Claim();
  Routine ClaimSequence();
};

}  // namespace dorvane
