/*
 * Puts a multiplier, or the amount it yields, on a win-screen button. SimpleGetXButton::SetText
 * keeps the words and SetMultiplier rebuilds the label from them, so the number can change later
 * without losing the words. Result() reads the FinalScreenCustom among the button's parents, so a
 * button that depends on the result must already hang below one.
 */
#include "game/rewards/get_x_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/screens/final_screen_custom.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

struct Multipliers {
  int forLarge, forMedium, forSmall;

  // Each bound belongs to the higher tier: with Fixed, 1000 gives 5, 999 and 500 give 10, and 499
  // gives 15.
  int For(int result) const { return result >= 1000 ? forLarge : result >= 500 ? forMedium : forSmall; }
};
constexpr Multipliers Fixed{5, 10, 15};
constexpr Multipliers CountingDown{10, 15, 20};

Label& LabelOf(const Component& button) { return *button.Owner().GetInChildren<Label>(); }

void CopyText(const Label& from, Label& to) {
  to.SetText(from.Text());
  to.style.typeface = from.style.typeface;
}

}  // namespace

void SimpleNoThanksButton::SetText(const Label& text) { CopyText(text, LabelOf(*this)); }

void SimpleNoThanksButton::OnStart() {
  After(Seconds(delay), [this] { Owner().Require<Animator>().SetEnabled(true); });
}

void SimpleGetXButton::SetText(const Label& text) {
  CopyText(text, LabelOf(*this));
  _localizationButton = text.Text();
  SetMultiplier(multiplier);
}

int SimpleGetXButton::Result() const { return Owner().GetInParents<FinalScreenCustom>()->DiamondResult(); }

void SimpleGetXButton::SetMultiplier(int value) {
  multiplier = value;
  LabelOf(*this).SetText(fmt::format("{} x{}", _localizationButton, multiplier));
}

void DependentButtonGetX::OnStart() { SetMultiplier(Fixed.For(Result())); }

void DecreasingCoefficientOverTime::SetText(const Label& text) {
  // The base SetText ends by printing `multiplier`, so the start value has to be in place first.
  multiplier = startMultiplier;
  SimpleGetXButton::SetText(text);
  // A press ends the countdown, which leaves the multiplier at the number last shown.
  Owner().Require<Button>().clicked.Subscribe(*this, [this] { StopAllRoutines(); });
  StartRoutine(CountDown());
}

Routine DecreasingCoefficientOverTime::CountDown() {
  while (multiplier > finishMultiplier) {
    co_await Seconds(delay);
    SetMultiplier(multiplier - 1);
  }
}

void DecreasingAndDependentButtonGetX::SetText(const Label& text) {
  startMultiplier = CountingDown.For(Result());
  DecreasingCoefficientOverTime::SetText(text);
}

void ShowAmountButtonGetX::SetText(const Label& text) {
  LabelOf(*this).style.typeface = text.style.typeface;
  using TextExtensions::AddSpaceDelimiter;
  // The product is taken in 64 bits, so a large result cannot overflow an int. Multiplier 3 and
  // result 250 give 750 here and 250 on the no-thanks button under the same parent.
  LabelOf(*this).SetText("+" + AddSpaceDelimiter(int64_t{multiplier} * Result()));
  LabelOf(*Owner().Parent()->GetInChildren<SimpleNoThanksButton>())
      .SetText("+" + AddSpaceDelimiter(Result()));
}

void GetXNextOption::SetText(const Label& text) { CopyText(text, LabelOf(*this)); }

}  // namespace dorvane
