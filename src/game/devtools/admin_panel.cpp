/*
 * Shows configuration values in sliders, toggles and dropdowns, and writes what the user changes
 * back as overrides. Such a control finds the panel above it and uses its own object's name as the
 * property's name. Typed numbers outside a slider's range go to the warning window, which has them
 * applied or dropped. While a control shows a stored value, a flag keeps its change handler from
 * writing that value back.
 */
#include "game/devtools/admin_panel.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "game/config/admin_config.h"
#include "game/config/remote_config_factory.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

// The whole text has to be a number. For an int, "12" gives 12, while "12a", "1.5" and an empty
// text give nothing.
template <class T>
std::optional<T> Parsed(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The object stays active and is only made transparent. It must also stop catching the pointer, or
// an unseen page could block the one in use.
void Show(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = group.catchesPointer = shown;
}

}  // namespace

void AdminPanelForConfigSettings::OnCreate() {
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
  if (!_quillmarConfig) LogError("The admin panel has no configuration to show");
  // The panel alone keeps its edits, as overrides of the offline values.
  if (dynamic_cast<NonFirebaseRemoteConfigPresenterImpl*>(_quillmarConfig.get())) {
    _quillmarConfig = std::make_shared<QuillmarConfigForAdminPanel>(std::move(_quillmarConfig));
  }
  _warningWindow = Owner().GetInChildren<WarningWindowForAdminPanel>(/*includeInactive=*/true);
  // Only addresses are kept, so the entries have to outlive the panel.
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) _propsQuillmarConfig.push_back(&entry);
}

const ConfigEntry& AdminPanelForConfigSettings::Property(std::string_view nameProperty) const {
  for (const ConfigEntry* entry : _propsQuillmarConfig) {
    if (entry->property == nameProperty) return *entry;
  }
  UtilsDorvane::LogAndCrash(fmt::format("Property with name: {} doesn\u2019t exist", nameProperty));
}

// Empty only when there is no configuration. The name is looked up first, so an unknown one ends
// in LogAndCrash either way.
std::optional<ConfigSetting> AdminPanelForConfigSettings::GetValueByName(
    std::string_view nameProperty) const {
  const ConfigEntry& entry = Property(nameProperty);
  if (!_quillmarConfig) return std::nullopt;
  return _quillmarConfig->Read(entry);
}

// Returns false when nothing was written, which tells the control to go back to the stored value.
bool AdminPanelForConfigSettings::SetValueByName(std::string_view nameProperty, const ConfigSetting& value) {
  const ConfigEntry& entry = Property(nameProperty);
  auto* const overrides = dynamic_cast<QuillmarConfigForAdminPanel*>(_quillmarConfig.get());
  if (!overrides) {
    LogError("{} cannot be written: {}", nameProperty,
             _quillmarConfig ? "this configuration is read-only" : "there is no configuration");
    return false;
  }
  overrides->Write(entry, value);
  return true;
}

void AdminPanelForConfigSettings::WarningWindowShow(float min, float max, AdminPanelSlider& slider) {
  _warningWindow->SetMessage(min, max, slider);
}

void AdminPanelForConfigSettings::ResetAllValue() {
  // The keys go first, so that the controls read their values without them. Controls on inactive
  // objects are refreshed as well.
  for (const ConfigEntry* entry : _propsQuillmarConfig) Use<Preferences>().Remove(entry->key);
  for (const auto& control : Owner().GetAllInChildren<AdminPanelControl>(/*includeInactive=*/true)) {
    control->Refresh();
  }
}

AdminPanelForConfigSettings& AdminPanelControl::GetAdminPanelConfig() const {
  const Handle<Object> parent = Owner().Parent();
  // The search starts at the parent, so a panel on the control's own object is not considered.
  const auto root = parent ? parent->GetInParents<AdminPanelForConfigSettings>() : nullptr;
  if (!root) throw std::logic_error(fmt::format("{} has no admin panel above it", Owner().Name()));
  return *root;
}

void AdminPanelSlider::OnStart() {
  _input = Owner().GetInChildren<InputField>(/*includeInactive=*/true);
  _slider = Owner().GetInChildren<Slider>(/*includeInactive=*/true);
  _quillmarConfig = GetAdminPanelConfig();
  _input->editEnded.Bind(*this, [](AdminPanelSlider& slider, const std::string& text) {
    slider.ValidationValueFromInput(text);
  });
  // The value is shown before the handler is bound, so the first display writes nothing.
  SetSliderValue();
  _slider->changed.Bind(*this, &AdminPanelSlider::SetValue);
}

void AdminPanelSlider::SetSliderValue() {
  const auto value = _quillmarConfig->GetValueByName(Owner().Name());
  if (!value) return;
  // The slider's wholeNumbers setting must agree with the property's type: an int if it is set, a
  // float if not. std::get throws on a mismatch.
  const float number =
      _slider->wholeNumbers ? static_cast<float>(std::get<int>(*value)) : std::get<float>(*value);
  SetSliderValue(number);
  ShowInField(number);
}

void AdminPanelSlider::SetSliderValue(float value) {
  // Moving the slider from code can raise its changed event. The flag makes SetValue ignore that,
  // so only the user's moves are written.
  _moving = true;
  _slider->SetValue(value);
  _moving = false;
}

void AdminPanelSlider::SetValue(float value) {
  if (_moving) return;
  Write(value);
  // Cut off in the same way as the cast in Write, so the field shows the number that was stored:
  // 2.7 is written and shown as 2.
  ShowInField(_slider->wholeNumbers ? std::trunc(value) : value);
}

void AdminPanelSlider::Write(float value) {
  if (_slider->wholeNumbers) {
    _quillmarConfig->SetValueByName(Owner().Name(), static_cast<int>(value));
  } else {
    _quillmarConfig->SetValueByName(Owner().Name(), value);
  }
}

void AdminPanelSlider::ShowInField(float value) { _input->SetText(fmt::format("{}", value)); }

void AdminPanelSlider::ValidationValueFromInput(const std::string& value) {
  const auto whole = Parsed<int>(value);
  const auto number = Parsed<float>(value);
  // Text that is no number at all is replaced by the slider's present value.
  if (!whole && !number) return ShowInField(_slider->Value());
  if (_slider->wholeNumbers && !whole) return;
  const float entered = _slider->wholeNumbers ? static_cast<float>(*whole) : *number;
  // Both ends belong to the range: from 0 to 10, a typed 10 is taken and 11 opens the warning.
  if (entered < _slider->Min() || entered > _slider->Max()) {
    // Kept as text, so that a confirmed entry is parsed again in full and not read back from the
    // slider.
    _lastValue = value;
    return _quillmarConfig->WarningWindowShow(_slider->Min(), _slider->Max(), *this);
  }
  if (_slider->wholeNumbers) return Take(*whole);
  Take(*number);
}

// Runs when the warning is accepted, and so takes the entry without checking the range again.
void AdminPanelSlider::ValidationValueFromInput() {
  if (_slider->wholeNumbers) {
    if (const auto whole = Parsed<int>(_lastValue)) Take(*whole);
  } else if (const auto number = Parsed<float>(_lastValue)) {
    Take(*number);
  }
}

// Stores the exact value before moving the slider. As the move writes nothing, the position the
// slider ends up in cannot replace what was typed. A refused write puts the old value back on
// show.
void AdminPanelSlider::Take(ConfigSetting value) {
  if (!_quillmarConfig->SetValueByName(Owner().Name(), value)) return SetSliderValue();
  SetSliderValue(std::holds_alternative<int>(value) ? static_cast<float>(std::get<int>(value))
                                                    : std::get<float>(value));
}

void AdminPanelToggle::OnStart() {
  _toggle = Owner().GetInChildren<Checkbox>(/*includeInactive=*/true);
  _quillmarConfig = GetAdminPanelConfig();
  _toggle->changed.Bind(*this, &AdminPanelToggle::SetValue);
  SetToggleValue();
}

// The property has to hold a bool. The flag keeps SetValue from treating this display as a click.
void AdminPanelToggle::SetToggleValue() {
  const auto value = _quillmarConfig->GetValueByName(Owner().Name());
  if (!value) return;
  _showing = true;
  _toggle->SetOn(std::get<bool>(*value));
  _showing = false;
}

void AdminPanelToggle::SetValue(bool isTrue) {
  if (_showing) return;
  if (!_quillmarConfig->SetValueByName(Owner().Name(), isTrue)) SetToggleValue();
}

void AdminPanelDropdown::OnStart() {
  _dropdown = Owner().GetInChildren<Dropdown>(/*includeInactive=*/true);
  _quillmarConfig = GetAdminPanelConfig();
  _dropdown->changed.Bind(*this, &AdminPanelDropdown::SetValue);
  SetDropdownValue();
}

void AdminPanelDropdown::SetDropdownValue() {
  const auto value = _quillmarConfig->GetValueByName(Owner().Name());
  if (!value) return;
  const auto& options = _dropdown->Options();
  const auto found = std::ranges::find(options, std::get<std::string>(*value));
  _showing = true;
  // The index of the stored text among the options, so the second option gives 1. A text that is
  // not among them gives -1, for no selection.
  _dropdown->SetValue(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
  _showing = false;
}

void AdminPanelDropdown::SetValue(int value) {
  // This also keeps the -1 of an unknown text away from at(), which would throw for it.
  if (_showing) return;
  if (!_quillmarConfig->SetValueByName(Owner().Name(), _dropdown->Options().at(static_cast<size_t>(value)))) {
    SetDropdownValue();
  }
}

void WarningWindowForAdminPanel::OnCreate() {
  _canvasGroup = Owner().Require<CanvasGroup>();
  _message = Owner().Child("Message").Require<Label>();
}

void WarningWindowForAdminPanel::SetMessage(float min, float max, AdminPanelSlider& panelSlider) {
  // Remembered for the two buttons, which act on the slider that asked last.
  _panelSlider = panelSlider;
  _message->SetText(fmt::format(MessageFormat, min, max));
  Show(*_canvasGroup, true);
}

void WarningWindowForAdminPanel::ApplyPress() {
  // The entry is taken before the window closes, because DiscardPress refreshes the slider from
  // the stored value, which by then is the new one.
  if (_panelSlider) _panelSlider->ValidationValueFromInput();
  DiscardPress();
}

void WarningWindowForAdminPanel::DiscardPress() {
  Show(*_canvasGroup, false);
  // The field goes back to what the value is.
  if (_panelSlider) _panelSlider->Refresh();
}

void CategorySelectionOnAdminPanel::SetActive(const std::string& nameGroup) {
  // Shows the page whose object has exactly this name and hides the rest. A name that fits none
  // hides them all.
  for (const Handle<CanvasGroup>& page : screens) Show(*page, page->Owner().Name() == nameGroup);
}

}  // namespace dorvane
