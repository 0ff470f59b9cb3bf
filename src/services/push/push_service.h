// Messages sent to this device from outside.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace services {

struct PushMessage {
  std::string sender;
  std::string text;
};

class PushService : public engine::Trackable {
 public:
  /// The token lets anyone write to this device: keep it out of logs and events.
  engine::Event<const std::string&> TokenReceived;
  engine::Event<const PushMessage&> MessageReceived;
};

}  // namespace services
