// The win screen's holder, which makes the multiplier button that the configuration asks for and a no-thanks
// button. It does so when it is first switched on, which must be after its screen has been given the result.
#pragma once

#include <memory>
#include <vector>

#include "game/rewards/get_x_buttons.h"

namespace dorvane {

/// The words for the buttons, as labels that the canvas's binder fills.
class GetXButtonLocalization : public Component {
 public:
  const Label& GetLocalizationButton(int numberButton) const;
  const Label& GetLocalizationNoThanksButton() const;

  /// For the multipliers, then for the plain Next.
  std::vector<Handle<Label>> localizationGetXButtons;
  Handle<Label> localizationNoThanks;
};

/// The holder, as its presenter sees it.
class GetXButtonInitialization {
 public:
  virtual ~GetXButtonInitialization() = default;
  virtual const std::vector<Handle<Object>>& ButtonGetXOptions() const = 0;
  virtual const std::vector<Handle<Object>>& ButtonNoThanksOptions() const = 0;
  virtual void MultiplierButtonInitialization(int number) = 0;
  virtual void NoThanksButtonInitialization(int number, bool active) = 0;
  virtual void NextButtonInitialization(int number) = 0;
};

class GetXButtonInitializationPresenter {
 public:
  virtual ~GetXButtonInitializationPresenter() = default;
  virtual void ChangeCurrentButton() = 0;
};

class GetXButtonInitializationImpl : public GetXButtonInitializationPresenter {
 public:
  explicit GetXButtonInitializationImpl(GetXButtonInitialization& view) : _view(view) {}
  void ChangeCurrentButton() override;

 private:
  Handle<GetXButtonInitialization> _view;
};

class GetXButtonInitializationMono : public Component, public GetXButtonInitialization {
 public:
  static constexpr char ObjectName[] = "GetXButtonInitialization";

  const Handle<Object>& CurrentGetXButton() const { return _getXButton; }
  const Handle<Object>& CurrentNoThanksButton() const { return _noThanksButton; }
  Handle<IGetXButton> GetXButton() const { return _getXButton->Get<IGetXButton>(); }
  Handle<INoThanksButton> NoThanksButton() const { return _noThanksButton->Get<INoThanksButton>(); }

  const std::vector<Handle<Object>>& ButtonGetXOptions() const override { return buttonGetXOptions; }
  const std::vector<Handle<Object>>& ButtonNoThanksOptions() const override { return buttonNoThanksOptions; }
  void MultiplierButtonInitialization(int number) override;
  void NoThanksButtonInitialization(int number, bool active) override;
  void NextButtonInitialization(int number) override;

  /// Templates: fixed, by result, countdown, countdown by result, amounts, Next.
  std::vector<Handle<Object>> buttonGetXOptions;
  /// Templates: the usual one, and the one that goes with the amounts.
  std::vector<Handle<Object>> buttonNoThanksOptions;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void MakeMainButton(int number, int textNumber, std::function<void()> action);

  std::unique_ptr<GetXButtonInitializationPresenter> _presenter;
  Handle<class FinalScreenCustom> _finalScreen;
  Handle<GetXButtonLocalization> _getXButtonLocalization;
  Handle<Object> _getXButton, _noThanksButton;
};

}  // namespace dorvane
