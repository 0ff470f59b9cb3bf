/*
 * Starts the product analytics unless it is switched off. Initialize builds the presenter and
 * hands it the component's key and switch, which go on to AmplitudeInit, where the service is
 * started and given the haptic user property.
 */
#include "game/analytics/analytics_initialize.h"

#include "engine/core/build_kind.h"
#include "game/analytics/event_text.h"
#include "game/analytics/events.h"
#include "services/analytics/analytics_services.h"

namespace dorvane {

void AmplitudeInit::AmplitudeInitialisation(const HapticEligibility& hapticEligibility) const {
  // Returns before the service is touched, so the user property is not set either.
  if (_amplitudeDisabled) return;
  auto& analytics = Use<services::ProductAnalytics>();
  analytics.SetLogging(IsDebugBuild);
  analytics.Start(_appAmplitudeKey);
  analytics.SetOnceUserProperty(UserProperties::UserContinuousHapticEligible,
                                TrueOrFalse(hapticEligibility.Continuous()));
}

void InitializaerPresenterImpl::Init(const std::string& amplitudeKey, bool amplitudeDisabled) {
  // The AmplitudeInit exists for this call only; the eligibility stays owned by the presenter.
  AmplitudeInit(amplitudeKey, amplitudeDisabled).AmplitudeInitialisation(*_hapticEligibility);
}

void AnalyticsInitialize::Initialize() {
  _analyticsInitializePresenter =
      std::make_unique<InitializaerPresenterImpl>(*this, HapticEligibilityFactory::Find());
  _analyticsInitializePresenter->Init(amplitudeKey, amplitudeDisabled);
}

}  // namespace dorvane
