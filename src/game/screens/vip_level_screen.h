// The offer of a crystal level as a bonus: an advert claims it, and declining skips it.
#pragma once

#include <optional>
#include <string>

#include "game/screens/base_screen_controller.h"

namespace dorvane {

/// On the screen, whose children are its designs. They are numbered from 1.
class VipScreenOptionState : public Component {
 public:
  static constexpr char VipScreenOpen[] = "VipScreenOpen";

  bool HasOption(int index) const { return index >= 1 && index <= Owner().ChildCount(); }
  void ChangeScreenOption(int index);
};

/// A grandchild of its design.
class VipScreenClaimButton : public Component {
 public:
  static constexpr char VipScreenClose[] = "VipScreenClose";

  void InitialFields();
  void InitialListeners();
  void RemoveListeners();
  void BeginVipLevel();
  void BeginVipLevelCallback();
  void EnableScreenAnimation();

  /// Shown while there is no advert.
  Handle<Object> adsOffImage;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { RemoveListeners(); }

  Handle<QuillmarScreensManager> _quillmarScreensManager;
  Handle<BaseGameWrapper> _baseGameWrapper;
};

class VipScreenNoThanksButton : public Component {
 public:
  void InitialFields() { _baseGameWrapper = Owner().Require<BaseGameWrapper>(); }
  void InitialListeners();
  void RemoveListeners();
  void SkipVipLevel();

 private:
  void OnEnable() override;
  void OnDisable() override { RemoveListeners(); }

  Handle<BaseGameWrapper> _baseGameWrapper;
};

class ButtonSettingsHandler : public BaseScreenController {
 public:
  void SettingsButtonClicked();
};

/// Puts the best prize before its label's text.
class VipScreenTextPrize : public Component {
 public:
  static constexpr char CountMaxCrystals[] = "100 000";

 private:
  void OnEnable() override;

  /// The label's own words, which follow the number.
  std::optional<std::string> _currentText;
};

}  // namespace dorvane
