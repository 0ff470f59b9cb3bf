// The first object of a launch that carries this survives every scene load; any later one destroys itself.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class DontDestroyOnLoad : public Component {
 protected:
  void OnCreate() override;

 private:
  static inline Handle<DontDestroyOnLoad> instance;
};

}  // namespace dorvane
