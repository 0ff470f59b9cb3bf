// A social service that writes to the event journal.
#pragma once

#include "services/social/social_service.h"

namespace services {

class LocalSocial : public SocialService {
 public:
  void Start(engine::Callback<> done, engine::Callback<bool> gameShown) override;
  bool IsStarted() const override { return _isStarted; }
  void ReportActivation() override { LogEvent("activation", {}); }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

  /// It has no windows of its own; a test says when one would cover the game.
  void SetCoversGame(bool covers) { _gameShown(!covers); }

 private:
  engine::Callback<bool> _gameShown;
  bool _isStarted = false;
};

}  // namespace services
