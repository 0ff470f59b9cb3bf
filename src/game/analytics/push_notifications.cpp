/*
 * Checks once in each physics step whether Firebase is initialised, and subscribes to the push
 * service only after that. The routine then ends, while its two handlers go on answering new
 * tokens and messages.
 */
#include "game/analytics/push_notifications.h"

#include "engine/core/build_kind.h"
#include "game/analytics/firebase_availability.h"
#include "services/push/push_service.h"

namespace dorvane {

Routine FirebasePushNotificationMonoBehaviour::ListenWhenAvailable() {
  while (!FirebaseAvailabilityFactory::Find().FirebaseInitialized()) co_await PhysicsStep();
  auto& push = Use<services::PushService>();
  push.TokenReceived.Subscribe(*this, [](const std::string& /*token*/) {
    if (IsDebugBuild) LogInfo("Received Registration Token: ");
  });
  push.MessageReceived.Subscribe(*this, [](const services::PushMessage& message) {
    if (IsDebugBuild) LogInfo("Received a new message from: {}", message.sender);
  });
}

}  // namespace dorvane
