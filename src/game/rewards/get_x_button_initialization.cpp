/*
 * Chooses the win screen's buttons from the remote configuration and builds them from templates.
 * On creation, the holder finds its screen and its words, then has its presenter turn the
 * configured key into a template number. The presenter calls back through the view interface to
 * make a no-thanks button and one main button, either a multiplier or Next.
 */
#include "game/rewards/get_x_button_initialization.h"

#include "game/config/remote_config_factory.h"
#include "game/screens/final_screen_custom.h"
#include "game/screens/screen_tools.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

/// In the order of the templates.
constexpr std::array<std::string_view, 6> ButtonTypes{
    "default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next"};
// This and NextType are positions in ButtonTypes, so they must change along with its order.
constexpr int TwoButtonsType = 4;
constexpr int NextType = 5;
// This and NextText are positions in localizationGetXButtons, not template numbers.
constexpr int MultiplierText = 0;
constexpr int NextText = 1;

int ConfiguredType() {
  const std::string key = QuillmarRemoteConfigFactory::Create()->GetXButtonType();
  // The key's position is the template number: "countdown" gives 2. An unknown key is reported and
  // falls back to 0, the "default" type.
  const auto* type = std::ranges::find(ButtonTypes, key);
  if (type != ButtonTypes.end()) return static_cast<int>(type - ButtonTypes.begin());
  Analytics().CustomEvent("Unknown GetX Button Type Received", {key});
  return 0;
}

void RequireTemplate(const std::vector<Handle<Object>>& templates, int number) {
  // Only the upper bound is tested, since the numbers passed in come from ConfiguredType() or are
  // 0 or 1, never negative.
  if (number < std::ssize(templates)) return;
  UtilsDorvane::LogAndCrash(fmt::format("Button with number {} does not exist", number));
}

}  // namespace

const Label& GetXButtonLocalization::GetLocalizationButton(int numberButton) const {
  if (numberButton < 0 || numberButton >= std::ssize(localizationGetXButtons)) {
    UtilsDorvane::LogAndCrash(
        fmt::format("Localization of the button with the number {} not found", numberButton));
  }
  return *localizationGetXButtons[numberButton];
}

const Label& GetXButtonLocalization::GetLocalizationNoThanksButton() const {
  // An empty text counts as missing, so the label must have been filled before the buttons are
  // made.
  if (!localizationNoThanks || localizationNoThanks->Text().empty()) {
    UtilsDorvane::LogAndCrash("Localization for \"no thanks\" button is empty");
  }
  return *localizationNoThanks;
}

void GetXButtonInitializationImpl::ChangeCurrentButton() {
  const int type = ConfiguredType();
  // Only "two_buttons" takes the second no-thanks template; the other types share the first.
  const int noThanksType = type == TwoButtonsType ? 1 : 0;
  // Both numbers are checked before anything is copied, because the view indexes its templates
  // without a check.
  RequireTemplate(_view->ButtonGetXOptions(), type);
  RequireTemplate(_view->ButtonNoThanksOptions(), noThanksType);
  // The no-thanks button is made even for Next, but switched off, so CurrentNoThanksButton() has
  // an object for every type.
  _view->NoThanksButtonInitialization(noThanksType, type != NextType);
  if (type == NextType) {
    _view->NextButtonInitialization(type);
  } else {
    _view->MultiplierButtonInitialization(type);
  }
}

void GetXButtonInitializationMono::OnCreate() {
  _finalScreen = Owner().Parent()->Require<FinalScreenCustom>();
  _getXButtonLocalization = Owner().GetInChildren<GetXButtonLocalization>(true);
  // The words must have been found by now, because ChangeCurrentButton() calls straight back into
  // this object and reads them.
  _presenter = std::make_unique<GetXButtonInitializationImpl>(*this);
  _presenter->ChangeCurrentButton();
}

void GetXButtonInitializationMono::OnDisable() {
  // The handle is empty if no main button has been made. The call also drops handlers that other
  // objects have added to the button.
  if (_getXButton) ClickOf(_getXButton).UnsubscribeAll();
}

void GetXButtonInitializationMono::NoThanksButtonInitialization(int number, bool active) {
  _noThanksButton =
      buttonNoThanksOptions[number]->Copy(Owner()).SetName(FinalScreenUIElements::NoThanksButton);
  ClickOf(_noThanksButton).Subscribe(*this, [this] { _finalScreen->NextLevel(0); });
  NoThanksButton()->SetText(_getXButtonLocalization->GetLocalizationNoThanksButton());
  _noThanksButton->SetActive(active);
}

void GetXButtonInitializationMono::MultiplierButtonInitialization(int number) {
  MakeMainButton(number, MultiplierText, [this] { _finalScreen->GetXClicked(); });
}

void GetXButtonInitializationMono::NextButtonInitialization(int number) {
  MakeMainButton(number, NextText, [this] { _finalScreen->NextLevel(0); });
}

void GetXButtonInitializationMono::MakeMainButton(int number, int textNumber, std::function<void()> action) {
  _getXButton = buttonGetXOptions[number]->Copy(Owner());
  ClickOf(_getXButton).Subscribe(*this, [this, action = std::move(action)] {
    // Both buttons are children of the holder, so hiding them all before the action keeps a second
    // press from running it again or choosing the other button.
    for (Object* child : Owner().Children()) child->SetActive(false);
    action();
  });
  // GetXButton() looks the component up on _getXButton, so the copy has to be stored first.
  GetXButton()->SetText(_getXButtonLocalization->GetLocalizationButton(textNumber));
}

}  // namespace dorvane
