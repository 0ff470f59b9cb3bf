// Asks the maker's server, once for each device, whether the consent rules apply to this player. It stores
// the answer as the consent status and removes its object. With no server set, the rules do not apply for
// this launch, and nothing is stored.
#pragma once

#include "game/startup/web_look_up.h"

namespace dorvane {

class GdprMonoBehaviour : public WebLookUp {
 protected:
  void OnCreate() override;
  void OnStart() override { StartRoutine(LookUpStatus()); }

 private:
  Routine LookUpStatus();
  void Finish(bool rulesApply);
};

}  // namespace dorvane
