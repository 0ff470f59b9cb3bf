// Notes push messages in the log of a debug build, once the platform services are there.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class FirebasePushNotificationMonoBehaviour : public Component {
 protected:
  void OnStart() override { StartRoutine(ListenWhenAvailable()); }

 private:
  Routine ListenWhenAvailable();
};

}  // namespace dorvane
