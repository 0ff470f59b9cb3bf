// Nobody can write to this machine from outside; a test hands the messages in. They arrive on a later frame.
#pragma once

#include "engine/core/runtime.h"
#include "services/conditions.h"
#include "services/push/push_service.h"

namespace services {

class LocalPush : public PushService {
 public:
  void DeliverToken(const std::string& token) { Deliver(TokenReceived, token); }
  void DeliverMessage(const PushMessage& message) { Deliver(MessageReceived, message); }

 private:
  template <class Payload>
  void Deliver(engine::Event<const Payload&>& event, const Payload& payload) {
    engine::Use<Conditions>().Answer(Service::Platform, [&event, payload](bool worked) {
      if (worked) event.Raise(payload);
    });
  }
};

}  // namespace services
