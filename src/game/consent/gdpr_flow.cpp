/*
 * Runs the consent steps as one coroutine that polls, while the consent service's callbacks write
 * the fields it polls. HandleUpdated reports the information and either starts LoadForm or marks
 * the form unavailable; LoadForm's callback then settles the form's status. Proceed reads that
 * status once, to choose between the service's form and the game's pop-up. The consent status
 * itself lives in the game properties, where the look-up and the pop-up change it too.
 */
#include "game/consent/gdpr_flow.h"

#include "game/utilities/wait_until_for_seconds.h"

namespace dorvane {
namespace {

using services::ConsentError;
using services::ConsentService;

constexpr float PatienceSeconds = 5;

}  // namespace

Routine GDPRFlowImpl::Proceed() {
  Use<ConsentService>().UpdateInformation(
      /*underAgeOfConsent=*/false, {*this, [this](const ConsentError& error) { HandleUpdated(error); }});
  // A timeout is not told apart from an answer here or in the next wait: the flow goes on with
  // what it knows.
  WaitUntilForSeconds information(PatienceSeconds, {[this] { return _onConsentInfoUpdated; }});
  co_await information.Run();
  WaitUntilForSeconds lookUp(PatienceSeconds,
                             {[this] { return _gameProperties->GdprStatus() != GDPRStatus::Unknown; }});
  co_await lookUp.Run();

  // A signed notice counts as consent and replaces even Applies, so the test below then depends on
  // the service alone.
  if (_gameProperties->IsSignGDPR()) _gameProperties->SetGdprStatus(GDPRStatus::Obtained);
  if (!Use<ConsentService>().IsConsentRequired() && _gameProperties->GdprStatus() != GDPRStatus::Applies)
    co_return;

  // The second predicate ends the wait as soon as loading fails, instead of using up the 5 s.
  // Failure and timeout both lead to the own pop-up.
  WaitUntilForSeconds form(PatienceSeconds,
                           {[this] { return _consentFormStatus == ConsentFormStatus::Available; },
                            [this] { return _consentFormStatus == ConsentFormStatus::Unavailable; }});
  co_await form.Run();
  if (form.Reason() == ExhaustionReason::Predicate1) {
    co_await ShowServiceForm();
  } else {
    co_await ShowOwnPopUp();
  }
}

Routine GDPRFlowImpl::ShowServiceForm() {
  Use<ConsentService>().ShowForm({*this, [this](const ConsentError& error) { HandleDismissed(error); }});
  _analyticsManager->GdprShown();
  while (_consentGivenStatus == ConsentGivenStatus::Undetermined) co_await NextFrame();
  // After an error the status stays as it was, and the own pop-up is not tried.
  if (_consentGivenStatus == ConsentGivenStatus::Given) _gameProperties->SetGdprStatus(GDPRStatus::Obtained);
}

Routine GDPRFlowImpl::ShowOwnPopUp() {
  while (_gdprUi->IsPopUpShown()) co_await NextFrame();

  // The pop-up refuses until the look-up has said that the rules apply, so it is asked again every frame.
  const auto tryToShow = [this] {
    _gdprUi->Show();
    return _gdprUi->IsPopUpShown();
  };
  // Showing the pop-up is itself the first predicate. The other two end the wait when there is
  // nothing left to ask; the loop below then finds no pop-up and returns at once.
  WaitUntilForSeconds popUp(
      PatienceSeconds,
      {tryToShow, [this] { return _gameProperties->GdprStatus() == GDPRStatus::DoesNotApply; },
       [this] { return _gameProperties->IsSignGDPR(); }});
  co_await popUp.Run();

  while (_gdprUi->IsPopUpShown()) co_await NextFrame();
}

void GDPRFlowImpl::LoadForm() {
  Use<ConsentService>().LoadForm({*this, [this](const ConsentError& error) {
                                    if (error) LogError("{}", *error);
                                    _consentFormStatus =
                                        error ? ConsentFormStatus::Unavailable : ConsentFormStatus::Available;
                                  }});
}

void GDPRFlowImpl::HandleUpdated(const ConsentError& error) {
  // Set on failure as well, or Proceed would wait out its full time for an answer that has already
  // come.
  _onConsentInfoUpdated = true;
  if (error) LogError("{}", *error);
  if (!error && Use<ConsentService>().IsFormAvailable()) {
    LoadForm();
  } else {
    _consentFormStatus = ConsentFormStatus::Unavailable;
  }
}

// Whatever the player chose, the form has been dealt with: the choice itself stays with the consent service.
void GDPRFlowImpl::HandleDismissed(const ConsentError& error) {
  if (error) {
    LogError("{}", *error);
    _consentGivenStatus = ConsentGivenStatus::Errored;
    return;
  }
  _analyticsManager->GdprAccepted();
  _consentGivenStatus = ConsentGivenStatus::Given;
  // Proceed has made its choice by now, so the new form status does not affect the flow under way.
  LoadForm();
}

}  // namespace dorvane
