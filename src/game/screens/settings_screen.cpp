/*
 * Wires the buttons of the settings and keeps the sound and haptic switches in step with the
 * stored settings. The two concerns are separate: the toggle's events store a new value at once,
 * while the button's click starts a routine that reports it later. The routines read the stored
 * value, so they depend on the toggle having written it.
 */
#include "game/screens/settings_screen.h"

#include "engine/device/device.h"
#include "engine/text/letter_case.h"
#include "game/screens/screen_tools.h"
#include "game/screens/toggle.h"
#include "game/version.h"
#include "services/settings.h"

namespace dorvane {
namespace {

/// A switch that is turned back within this time is not reported.
constexpr float ReportDelay = 0.5f;

const char* OnOrOff(bool isOn) { return isOn ? "on" : "off"; }

}  // namespace

void SettingsScreen::OnStart() {
  using namespace SettingsScreenUIElements;
  const auto sound = GetElement(SoundToggle, true);
  const auto haptic = GetElement(HapticToggle, true);
  const auto restore = GetElement(RestoreButton, true);
  const auto privacy = GetElement(GDPRButton, true);
  ClickOf(sound).Subscribe(*this, [this] { StartRoutine(ReportSound()); });
  ClickOf(haptic).Subscribe(*this, [this] { StartRoutine(ReportHaptic()); });
  ClickOf(restore).Subscribe(*this, &SettingsScreen::RestoreClicked);
  ClickOf(privacy).Subscribe(*this, &SettingsScreen::ShowGDPR);
  ClickOf(GetElement(CloseButton, true)).Subscribe(*this, &SettingsScreen::CloseButtonClicked);

  // The values to compare with are taken before any click, so the first report is measured against
  // what was stored.
  _lastSoundSettings = _baseWrapper->GetSoundSettings();
  _lastHapticSettings = _baseWrapper->GetHapticSettings();
  WireToggle(*sound, _lastSoundSettings, &IBaseGameWrapper::SetSoundSettings);
  WireToggle(*haptic, _lastHapticSettings, &IBaseGameWrapper::SetHapticSettings);

  for (const auto& button : {privacy, restore}) {
    Label& label = *button->GetInChildren<Label>();
    label.SetText(ToUpper(label.Text()));
  }
  version->SetText(version->Text() + " " + GameVersion);
}

void SettingsScreen::WireToggle(Object& element, bool isOn, void (IBaseGameWrapper::*store)(bool)) {
  const Handle<Toggle> toggle = element.Get<Toggle>();
  // An element without a Toggle stores nothing.
  if (!toggle) return;
  // The toggle raises the event for this state when it starts. The stored value must be in place
  // by then, or the default of false would be written over it.
  toggle->_activeState = isOn;
  toggle->ThenTurnOn.Subscribe(*this, [this, store] { (*_baseWrapper.*store)(true); });
  toggle->ThenTurnOff.Subscribe(*this, [this, store] { (*_baseWrapper.*store)(false); });
}

Routine SettingsScreen::ReportSound() {
  co_await Seconds(ReportDelay);
  // Read after the wait: on, off and on again within half a second reads "on" each time, equals
  // the last value and sends nothing.
  const bool isOn = _baseWrapper->GetSoundSettings();
  if (std::exchange(_lastSoundSettings, isOn) != isOn) Analytics().SoundChanged(OnOrOff(isOn));
}

Routine SettingsScreen::ReportHaptic() {
  PlayClick();
  co_await Seconds(ReportDelay);
  const bool isOn = _baseWrapper->GetHapticSettings();
  // The exchange remembers the new value as it compares, so a second routine that wakes later
  // doesn't report the same change again.
  if (std::exchange(_lastHapticSettings, isOn) != isOn) Analytics().VibrationChanged(OnOrOff(isOn));
}

// Its RestoreButton restores and reports.
void SettingsScreen::RestoreClicked() { PlayClick(); }

void SettingsScreen::ShowGDPR() {
  Use<Device>().OpenUrl(Use<services::Settings>().privacyUrl);
  PlayClick();
}

void SettingsScreen::CloseButtonClicked() {
  _scenManager->HideSettingsScreen();
  PlayClick();
}

}  // namespace dorvane
