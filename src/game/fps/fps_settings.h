// Asks for 60 frames a second as the game comes up.
#pragma once

#include "engine/device/device.h"
#include "game/prelude.h"

namespace dorvane {

class FPSSettings : public Component {
 public:
  static constexpr int TargetFrameRate = 60;

 private:
  void OnCreate() override { Use<Device>().SetTargetFrameRate(TargetFrameRate); }
};

}  // namespace dorvane
