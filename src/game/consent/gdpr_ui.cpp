/*
 * Drives the pop-up from three subscriptions made in Construct: the box toggles the tick, the
 * confirm button closes the pop-up and stores the consent, and the bottom text opens the policy.
 * Construct has to run before Show, which reads the properties and analytics it is given.
 */
#include "game/consent/gdpr_ui.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "services/ads/ad_service.h"
#include "services/settings.h"

namespace dorvane {
namespace {

constexpr int AboveEveryScreen = 10000;

}  // namespace

void GdprUiMonoBehaviour::Construct(std::shared_ptr<GameProperties> gameProperties,
                                    const Handle<AnalyticsManager>& analyticsManager) {
  _gameProperties = std::move(gameProperties);
  _analyticsManager = analyticsManager;
  // Only ever raises the order: a canvas at 12000 stays there, one at 5 goes to 10000.
  if (const auto canvas = Owner().Get<Canvas>()) canvas->order = std::max(canvas->order, AboveEveryScreen);
  buttonAccept->clicked.Subscribe(*this, [this] { SetAccepted(!_wasAccepted); });
  buttonOk->clicked.Subscribe(*this, &GdprUiMonoBehaviour::Confirm);
  textBottom->Owner().Require<Button>().clicked.Subscribe(*this, &GdprUiMonoBehaviour::OpenPrivacyPolicy);
}

void GdprUiMonoBehaviour::Show() {
  // A refusal leaves IsPopUpShown false, which is how a caller learns that it must ask again.
  if (_gameProperties->GdprStatus() != GDPRStatus::Applies) return;
  _isPopUpShown = true;
  Owner().SetActive(true);
  gdprPanel->SetActive(true);
  _analyticsManager->GdprShown();
  // Every showing starts unticked, with the confirm button locked.
  SetAccepted(false);
}

void GdprUiMonoBehaviour::SetAccepted(bool accepted) {
  _wasAccepted = accepted;
  buttonOk->interactable = accepted;
  const auto images = buttonAccept->Owner().GetAllInChildren<Image>();
  // Throws if the button's object has fewer than two images below it.
  images.at(0)->color = accepted ? ColorAccepted : ColorNotAccepted;
  images.at(1)->sprite = accepted ? checkedOn : checkedOff;
}

void GdprUiMonoBehaviour::Confirm() {
  _isPopUpShown = false;
  _analyticsManager->GdprAccepted();
  // With the status no longer Applies, a later Show does nothing.
  _gameProperties->SetGdprStatus(GDPRStatus::Obtained);
  Use<services::AdService>().SetConsent({.hasUserConsent = true, .doNotSell = false, .ageRestricted = false});
  gdprPanel->SetActive(false);
  Owner().SetActive(false);
}

void GdprUiMonoBehaviour::OpenPrivacyPolicy() {
  _analyticsManager->GdprPrivacyPolicyClicked();
  Use<Device>().OpenUrl(Use<services::Settings>().privacyUrl);
}

}  // namespace dorvane
