// The privacy notice that a fresh install opens with, and the link in its text.
#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "game/analytics/analytics_manager.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// Switches on the notice, or the loading layout once the notice has been accepted.
class FirstLaunchGDPR : public BaseScreenController {
 public:
  Handle<Object> gdprScreen;
  Handle<Object> loadingPreset;

  /// For the notice's button: gives way to the loading layout, once every listener has heard of the press.
  void CloseNotice();

 protected:
  void OnStart() override { (_baseWrapper->IsGDPRSigned() ? loadingPreset : gdprScreen)->SetActive(true); }
};

/// The notice. Its child "Button_Play" does nothing until Initialize, which needs the analytics to be up.
class GDPRScreen : public BaseScreenController, public SingletonInitialization {
 public:
  /// Puts the notice out of sight, and uses the screen only to report the first launch.
  bool onlyFirstLounch = false;
  Event<> playButtonEvent;

  void Initialize() override;

 protected:
  void OnDisable() override { playButtonEvent.Unsubscribe(_consentReceived); }

 private:
  Subscription _consentReceived = Subscription::None;
};

/// Opens the privacy policy when any link in its object's label is tapped.
class TextMeshLinkHandler : public Component, public PointerHandler, public SingletonInitialization {
 public:
  std::string privacyUrl;

  void Initialize() override { _analyticsManager = AnalyticsManager::Find(); }

 private:
  void OnClick(const PointerEvent& click) override;

  Handle<AnalyticsManager> _analyticsManager;
};

/// Marks a button of the consent screens.
class GdprButton : public Component {};

/// Shows the English terms in place of the Chinese ones.
class GdprTermsLocalization : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dorvane
