// The testers' panel over the 35 tuning values: a slider with a field for each number, a switch for each
// flag and a list for each text. Each control's object is named after the value's property, such as
// "BladeGrowthRate", and reads and writes it through the panel root above it. In a development build the
// panel keeps its writes as overrides of the offline values, preferences named after their keys, which it
// alone reads: the game goes on with the defaults. The online configuration cannot be written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/config/quillmar_config.h"
#include "game/prelude.h"

namespace dorvane {

class AdminPanelSlider;
class WarningWindowForAdminPanel;

class AdminPanelForConfigSettings : public Component {
 public:
  /// Empty when there is no configuration to show. A name that no property has stops the program.
  std::optional<ConfigSetting> GetValueByName(std::string_view nameProperty) const;
  /// Logs an error and changes nothing when the configuration cannot be written, or there is none. The
  /// value must be of the property's kind.
  bool SetValueByName(std::string_view nameProperty, const ConfigSetting& value);
  void WarningWindowShow(float min, float max, AdminPanelSlider& slider);
  /// Removes every override, and shows the values that hold again.
  void ResetAllValue();

 private:
  void OnCreate() override;
  const ConfigEntry& Property(std::string_view nameProperty) const;

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  std::vector<const ConfigEntry*> _propsQuillmarConfig;
  Handle<WarningWindowForAdminPanel> _warningWindow;
};

class AdminPanelControl : public Component {
 public:
  /// The nearest panel root above the control's object. Throws when there is none.
  AdminPanelForConfigSettings& GetAdminPanelConfig() const;
  /// Shows the value that the configuration holds now.
  virtual void Refresh() = 0;

 protected:
  Handle<AdminPanelForConfigSettings> _quillmarConfig;
};

class AdminPanelSlider : public AdminPanelControl {
 public:
  void Refresh() override { SetSliderValue(); }
  void SetSliderValue();
  void SetSliderValue(float value);
  /// The slider was moved.
  void SetValue(float value);
  /// A typed entry.
  void ValidationValueFromInput(const std::string& value);
  /// The entry that the warning window asked about, confirmed.
  void ValidationValueFromInput();

  Slider& GetSlider() const { return *_slider; }

 private:
  void OnStart() override;
  void Write(float value);
  void ShowInField(float value);
  /// Writes an entry within range, or one that was confirmed, and moves the slider to it.
  void Take(ConfigSetting value);

  Handle<Slider> _slider;
  Handle<InputField> _input;
  std::string _lastValue;
  /// While the panel itself moves the slider, which must not write what the slider's range holds it to.
  bool _moving = false;
};

class AdminPanelToggle : public AdminPanelControl {
 public:
  void Refresh() override { SetToggleValue(); }
  void SetToggleValue();
  void SetValue(bool isTrue);

 private:
  void OnStart() override;

  Handle<Checkbox> _toggle;
  bool _showing = false;
};

class AdminPanelDropdown : public AdminPanelControl {
 public:
  void Refresh() override { SetDropdownValue(); }
  void SetDropdownValue();
  void SetValue(int value);

 private:
  void OnStart() override;

  Handle<Dropdown> _dropdown;
  bool _showing = false;
};

/// Asks whether a number outside its slider's range should be taken all the same.
class WarningWindowForAdminPanel : public Component {
 public:
  static constexpr char MessageFormat[] =
      "The entered value is not in the range {0}-{1}. /n Apply this value?";

  void SetMessage(float min, float max, AdminPanelSlider& panelSlider);
  void ApplyPress();
  void DiscardPress();

 private:
  void OnCreate() override;

  Handle<CanvasGroup> _canvasGroup;
  Handle<Label> _message;
  Handle<AdminPanelSlider> _panelSlider;
};

/// The panel's tabs.
class CategorySelectionOnAdminPanel : public Component {
 public:
  /// Shows the pages of that name, and hides the others.
  void SetActive(const std::string& nameGroup);

  std::vector<Handle<CanvasGroup>> screens;
};

}  // namespace dorvane
