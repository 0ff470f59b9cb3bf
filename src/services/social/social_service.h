// The social network that hears of launches and of a few events.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "services/analytics/event_parameters.h"

namespace services {

class SocialService : public engine::Trackable {
 public:
  /// `done` comes whether or not it worked: ask IsStarted. `gameShown` is told false while a window of the
  /// service covers the game, and true once it has gone.
  virtual void Start(engine::Callback<> done, engine::Callback<bool> gameShown) = 0;
  virtual bool IsStarted() const = 0;
  virtual void ReportActivation() = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace services
