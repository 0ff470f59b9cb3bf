// The kinds of multiplier button on the win screen, and the no-thanks button beside them. Each lies in the
// screen's holder, and writes on the first label in or below its object.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class IGetXButton {
 public:
  virtual ~IGetXButton() = default;
  virtual int Multiplier() const = 0;
  /// Called once, as soon as the button is made, with the label whose words and font it takes.
  virtual void SetText(const Label& text) = 0;
};

class INoThanksButton {
 public:
  virtual ~INoThanksButton() = default;
  virtual void SetText(const Label& text) = 0;
};

/// Enables its animator, which brings it in, after a delay.
class SimpleNoThanksButton : public Component, public INoThanksButton {
 public:
  void SetText(const Label& text) override;

  float delay = 0;

 private:
  void OnStart() override;
};

/// Always the same multiplier.
class SimpleGetXButton : public Component, public IGetXButton {
 public:
  int Multiplier() const override { return multiplier; }
  void SetText(const Label& text) override;

  int multiplier = 0;

 protected:
  /// The result of the screen that it is on.
  int Result() const;
  void SetMultiplier(int value);

 private:
  std::string _localizationButton;
};

/// The smaller the result, the greater the multiplier.
class DependentButtonGetX : public SimpleGetXButton {
 private:
  void OnStart() override;
};

/// Loses 1 every `delay` seconds, until it is pressed.
class DecreasingCoefficientOverTime : public SimpleGetXButton {
 public:
  void SetText(const Label& text) override;

  int startMultiplier = 0;
  int finishMultiplier = 0;
  float delay = 1;

 private:
  Routine CountDown();
};

/// Counts down from a start that depends on the result.
class DecreasingAndDependentButtonGetX : public DecreasingCoefficientOverTime {
 public:
  void SetText(const Label& text) override;
};

/// Shows the multiplied amount, and the plain one on the no-thanks button.
class ShowAmountButtonGetX : public SimpleGetXButton {
 public:
  void SetText(const Label& text) override;
};

/// No multiplier: a plain Next button.
class GetXNextOption : public Component, public IGetXButton {
 public:
  int Multiplier() const override { return 0; }
  void SetText(const Label& text) override;
};

}  // namespace dorvane
