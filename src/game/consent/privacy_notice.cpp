/*
 * Passes the play button's click on as playButtonEvent, which reports the consent and signs the
 * notice. The classes here share no state; the signature is kept by the base wrapper, where
 * FirstLaunchGDPR reads it at its start.
 */
#include "game/consent/privacy_notice.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/localization/localization.h"

namespace dorvane {
namespace {

constexpr Vec3 OutOfSight{0, 0, 1500};

}  // namespace

void FirstLaunchGDPR::CloseNotice() {
  After(EndOfFrame(), [this] {
    gdprScreen->SetActive(false);
    loadingPreset->SetActive(true);
  });
}

void GDPRScreen::Initialize() {
  const Handle<AnalyticsManager> analytics = FindComponent<AnalyticsManager>();
  Owner().Child("Button_Play").Require<Button>().clicked.Subscribe(*this, [this] {
    playButtonEvent.Raise();
  });
  // This subscription is kept by name because OnDisable drops it.
  _consentReceived = playButtonEvent.Subscribe(*this, [analytics] { analytics->ConsentReceived(); });
  playButtonEvent.Subscribe(*this, [this] { _baseWrapper->SignGDPR(true); });

  if (_baseWrapper->IsFirstLaunch()) analytics->FirstLaunch();
  if (onlyFirstLounch) {
    // The object is moved, not switched off, and the window is not reported as shown, since the
    // player cannot see it.
    Owner().SetPosition(OutOfSight);
  } else {
    analytics->ConsentWindowShown();
  }
}

void TextMeshLinkHandler::OnClick(const PointerEvent& click) {
  if (!Owner().Require<Label>().LinkAt(click.position)) return;
  Use<Device>().OpenUrl(privacyUrl);
  // The notice can be read while start-up is still waiting for the platform.
  if (_analyticsManager) _analyticsManager->ConsentMoreInformation();
}

void GdprTermsLocalization::OnStart() {
  // In other languages the label keeps its text.
  if (!QuillmarGameL10NFactory::Create().IsChinese) return;
  Owner().Require<Label>().SetText(LocalizationUtility::Match("English").game.AcceptTerms);
}

}  // namespace dorvane
