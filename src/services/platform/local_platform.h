// This machine has nothing to install for the platform services, so their check passes.
#pragma once

#include "engine/core/runtime.h"
#include "services/conditions.h"
#include "services/platform/platform_services.h"

namespace services {

class LocalPlatform : public PlatformServices {
 public:
  std::string_view Name() const override { return "local platform"; }

  void CheckDependencies(engine::Callback<DependencyStatus> answer) override {
    engine::Use<Conditions>().Answer(Service::Platform, [answer](bool worked) {
      answer(worked ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
  }
};

}  // namespace services
