/*
 * Builds one control for each entry of the default values table. The type that an entry's default
 * holds picks a slider, a switch or a list; a dormant template is then copied, named, placed and
 * captioned. The method for that kind adds the panel component and sets the range or the options,
 * and wakes the copy last. The name has to be set before the copy wakes, because a control finds
 * its value by the name of its object.
 */
#include "game/devtools/admin_panel_builder.h"

#include <regex>

#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/devtools/admin_panel.h"

namespace dorvane {

// Both tables are keyed by property name, and a key has to match it letter for letter. A value
// without an entry still gets its control, with the range or the options that the template came
// with.
AdminPanelConfigSettingCreate::AdminPanelConfigSettingCreate()
    : _sliderMaxAndMinValue{{"BannerAdStartingLevel", {0, 100000}},
                            {"InterstitialAdFrequencySeconds", {0, 300}},
                            {"InterstitialAdShowAmount", {0, 100000}},
                            {"InterstitialAdSkipAmount", {0, 100000}},
                            {"InterstitialAdStartingLevel", {0, 100000}},
                            {"ConfigContinuousHapticDuration", {10, 40}},
                            {"ConfigContinuousHapticIntensity", {0.01f, 0.5f}},
                            {"ConfigContinuousHapticSharpness", {0.01f, 0.5f}},
                            {"BladeGrowthRate", {1, 10}},
                            {"HapticFramesSkipCount", {0, 5}},
                            {"ShopStartLevel", {5, 54}},
                            {"SlicingAngularDrag", {15, 45}},
                            {"ChestBoxDeltaPercentage", {5, 50}},
                            {"AntiAliasingLevel", {0, 4}}},
      _dropDownOptions{
          {"GetXButtonType",
           {"default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next"}},
          {"NoAdsButtonColor", {"red", "green"}},
          {"NoAdsButtonText", {"buy", "turnoff"}}} {}

void AdminPanelConfigSettingCreate::CreateControls() {
  std::map<const Object*, int> rows;
  for (const ConfigEntry& property : DefaultConfigValues::Defaults()) {
    const bool isText = std::holds_alternative<std::string>(property.defaultValue);
    const bool isFlag = std::holds_alternative<bool>(property.defaultValue);
    // Rows are counted by page object, and a new counter starts at 0. A flag, a text and a second
    // flag get rows 0, 0 and 1, and two kinds that were given the same page would share one count
    // instead of overlapping.
    Create(property, rows[isText ? &*dropDownPage : isFlag ? &*togglePage : &*sliderPage]++);
  }
}

void AdminPanelConfigSettingCreate::CreateControlsByName() {
  for (const ConfigEntry& property : DefaultConfigValues::Defaults()) {
    if (property.property == nameCreatingControl) Create(property, 0);
  }
}

void AdminPanelConfigSettingCreate::Create(const ConfigEntry& property, int row) {
  // Down is negative from the page's top. With the default spacing row 0 lies at -80 and row 2 at
  // -80 - 160 = -240.
  const Vec2 place{0, -firstRow - rowPitch * static_cast<float>(row)};
  if (std::holds_alternative<std::string>(property.defaultValue)) {
    CreateDropDown(property, place);
  } else if (std::holds_alternative<bool>(property.defaultValue)) {
    CreateToggle(property, place);
  } else {
    CreateSlider(property, place);
  }
}

Object& AdminPanelConfigSettingCreate::CreateFrom(const Object& control, Object& page,
                                                  const ConfigEntry& property, Vec2 place) {
  Object& made = control.CopyDormant(page).SetName(std::string(property.property));
  made.Require<UiRect>().SetAnchor(anchor::Top).SetAnchoredPosition(place);
  made.Child("Text").Require<Label>().SetText(GetName(property.property));
  return made;
}

Object& AdminPanelConfigSettingCreate::CreateSlider(const ConfigEntry& property, Vec2 place) {
  Object& made = CreateFrom(*sliderGameObject, *sliderPage, property, place);
  made.Add<AdminPanelSlider>();
  // The copy is still dormant here, so the search has to take in inactive objects. The template
  // must contain a slider, as the result is used unchecked.
  auto& slider = *made.GetInChildren<Slider>(/*includeInactive=*/true);
  if (const auto range = _sliderMaxAndMinValue.find(property.property);
      range != _sliderMaxAndMinValue.end()) {
    slider.SetRange(range->second.first, range->second.second);
  }
  slider.wholeNumbers = std::holds_alternative<int>(property.defaultValue);
  return made.Wake();
}

Object& AdminPanelConfigSettingCreate::CreateToggle(const ConfigEntry& property, Vec2 place) {
  Object& made = CreateFrom(*toggleGameObject, *togglePage, property, place);
  made.Add<AdminPanelToggle>();
  return made.Wake();
}

Object& AdminPanelConfigSettingCreate::CreateDropDown(const ConfigEntry& property, Vec2 place) {
  Object& made = CreateFrom(*dropDown, *dropDownPage, property, place);
  made.Add<AdminPanelDropdown>();
  if (const auto options = _dropDownOptions.find(property.property); options != _dropDownOptions.end()) {
    made.GetInChildren<Dropdown>(/*includeInactive=*/true)->SetOptions(options->second);
  }
  return made.Wake();
}

std::string AdminPanelConfigSettingCreate::GetName(std::string_view nameControls) {
  // A space goes after a small letter before a capital or digit, after a capital before a digit or
  // a capitalised word, and after a digit before anything else. The lookahead leaves the next
  // character unconsumed, so it can end a word itself: in "GetXButtonType" both the "t" and the
  // "X" match, giving "Get X Button Type".
  static const std::regex wordEnd("([a-z](?=[A-Z]|[0-9])|[A-Z](?=[A-Z][a-z]|[0-9])|[0-9](?=[^0-9]))");
  return std::regex_replace(std::string(nameControls), wordEnd, "$1 ");
}

}  // namespace dorvane
