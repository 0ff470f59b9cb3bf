// Gets the player's consent at start-up where it is needed: with the consent service's form, or with the
// game's own pop-up when that form is not ready in time. A service is waited for 5 s at most; the player, for
// as long as it takes.
#pragma once

#include <memory>

#include "game/analytics/analytics_manager.h"
#include "game/analytics/game_properties.h"
#include "game/consent/gdpr_ui.h"
#include "services/consent/consent_service.h"

namespace dorvane {

class GDPRFlow : public Flow {};

class GDPRFlowImpl : public GDPRFlow, public Trackable {
 public:
  GDPRFlowImpl(const Handle<GdprUi>& gdprUi, std::shared_ptr<GameProperties> gameProperties,
               const Handle<AnalyticsManager>& analyticsManager)
      : _gdprUi(gdprUi), _gameProperties(std::move(gameProperties)), _analyticsManager(analyticsManager) {}

  Routine Proceed() override;

 private:
  enum class ConsentFormStatus { Undetermined, Available, Unavailable };
  enum class ConsentGivenStatus { Undetermined, Given, Errored };

  Routine ShowServiceForm();
  Routine ShowOwnPopUp();
  void LoadForm();
  void HandleUpdated(const services::ConsentError& error);
  void HandleDismissed(const services::ConsentError& error);

  Handle<GdprUi> _gdprUi;
  std::shared_ptr<GameProperties> _gameProperties;
  Handle<AnalyticsManager> _analyticsManager;
  ConsentFormStatus _consentFormStatus = ConsentFormStatus::Undetermined;
  ConsentGivenStatus _consentGivenStatus = ConsentGivenStatus::Undetermined;
  bool _onConsentInfoUpdated = false;
};

}  // namespace dorvane
