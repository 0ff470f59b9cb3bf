// The skin shop's tab bar, whose children are the tabs. Showing a shelf brings its cells, the price, the
// unlock buttons and the hero's preview up to date; so does opening the shop again.
#pragma once

#include <string>

#include "game/prelude.h"

namespace dorvane {

class CharacterShopScrollBar;

class SwitchShelfType : public Component {
 public:
  void CategoryButtonClicked(int index);
  void ChangeProducts(int index);
  void UpdateAllProducts();
  /// Of the next product of the shelf on show.
  int CurrentCost() const { return _currentCost; }

  Color activeButtonColor, inactiveButtonColor;
  Handle<Object> exclusiveTextHint;
  Handle<CharacterShopScrollBar> scrollBar;

 private:
  void OnEnable() override;
  void OnStart() override;
  void GetCurrentCost(const std::string& productGroupId);
  void SetActiveButton(int index);
  void DisableUnlockButton(int index);
  void EnableExclusiveHint(int index);
  void DisableOtherProducts(int index);
  void ShowStyle(int index);

  Handle<Object> _scrollPanelObject;
  int _targetShelfIndex = 0;
  int _currentCost = 0;
};

}  // namespace dorvane
