// The check that the platform behind analytics, remote configuration and push messages can run on this
// device.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace services {

enum class DependencyStatus { Available, Unavailable };

class PlatformServices : public engine::Trackable {
 public:
  virtual std::string_view Name() const = 0;
  virtual void CheckDependencies(engine::Callback<DependencyStatus> answer) = 0;
};

}  // namespace services
