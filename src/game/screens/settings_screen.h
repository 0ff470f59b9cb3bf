/*
 * Declares the settings screen and the names by which it finds its elements.
 */
#pragma once

#include "engine/ui/label.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace SettingsScreenUIElements {
// These must match the names of the objects in the screen, since the lookup goes by name.
inline constexpr char SoundToggle[] = "Toggle_Sound";
inline constexpr char HapticToggle[] = "Toggle_Haptic";
inline constexpr char RestoreButton[] = "Button_Restore";
inline constexpr char GDPRButton[] = "Button_GDPR";
inline constexpr char CloseButton[] = "Button_Close";
}  // namespace SettingsScreenUIElements

class SettingsScreen : public BaseScreenController {
 public:
  /// Gets the game's version appended.
  Handle<Label> version;

 private:
  void OnStart() override;
  // The member pointer picks the setter, so one method serves both switches.
  void WireToggle(Object& element, bool isOn, void (IBaseGameWrapper::*store)(bool));
  Routine ReportSound();
  Routine ReportHaptic();
  void RestoreClicked();
  void ShowGDPR();
  void CloseButtonClicked();

  // The values last reported or loaded, which can lag behind the stored ones.
  bool _lastSoundSettings = false;
  bool _lastHapticSettings = false;
};

}  // namespace dorvane
