// Lays out the admin panel's controls: one for each tuning value, after the kind of the value, named after
// its property and captioned with the property's words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/config_table.h"
#include "game/prelude.h"

namespace dorvane {

class AdminPanelConfigSettingCreate : public Component {
 public:
  AdminPanelConfigSettingCreate();

  /// Every value, each kind of control on its own page, one row after another from the page's top.
  void CreateControls();
  /// The one control of `nameCreatingControl`, in the first row.
  void CreateControlsByName();

  Object& CreateSlider(const ConfigEntry& property, Vec2 place);
  Object& CreateToggle(const ConfigEntry& property, Vec2 place);
  Object& CreateDropDown(const ConfigEntry& property, Vec2 place);

  /// "BannerAdStartingLevel" reads "Banner Ad Starting Level".
  static std::string GetName(std::string_view nameControls);

  /// Dormant templates, each with a child "Text" for its caption.
  Handle<Object> sliderGameObject, toggleGameObject, dropDown;
  /// Where the controls of each kind go.
  Handle<Object> sliderPage, togglePage, dropDownPage;
  std::string nameCreatingControl;
  /// From one row's centre to the next, and from the page's top to the first.
  float rowPitch = 80;
  float firstRow = 80;

 private:
  void Create(const ConfigEntry& property, int row);
  Object& CreateFrom(const Object& control, Object& page, const ConfigEntry& property, Vec2 place);

  std::map<std::string, std::pair<float, float>, std::less<>> _sliderMaxAndMinValue;
  std::map<std::string, std::vector<std::string>, std::less<>> _dropDownOptions;
};

}  // namespace dorvane
