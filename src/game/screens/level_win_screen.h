// What the two kinds of win screen share: the result, its multiplying, and the way on to the next level.
#pragma once

#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/screens/base_screen_controller.h"
#include "game/screens/final_screen_interface.h"

namespace dorvane {

namespace FinalScreenUIElements {
inline constexpr char RestartButton[] = "Button_Restart";
inline constexpr char GetXButton[] = "Button_GetX";
inline constexpr char NoThanksButton[] = "Button_NoThanks";
inline constexpr char NextLevelButton[] = "Button_NextLevel";
inline constexpr char DiamondFlightManager[] = "FinalDiamondFlight";
inline constexpr char ResultText[] = "Text_DiamondsNumber";
inline constexpr char GetXText[] = "Text_GetX";
}  // namespace FinalScreenUIElements

class LevelWinScreen : public BaseScreenController, public IFinalScreen {
 public:
  /// Nothing is drawn from it: the stars on the screen come from ResultStarsWrapper.
  void SetStarsResult(int starsCount) override { _startsResult = starsCount; }
  void SetDiamondResult(int diamondsCount) override { _diamondResult = diamondsCount; }
  int DiamondResult() const { return _diamondResult; }

  /// The balance's counter.
  Handle<DynamicChangeableNumber> _diamondMainText;
  Handle<Object> _mainPreset, _RewardedClickedPreset, _NextLevelClickedPreset;
  /// Optional: the layout that comes last, for `_ChestBoxTime` seconds.
  Handle<Object> _ChestBoxPreset;
  float _ChestBoxTime = 2.6f;

 protected:
  void OnStart() override;
  void OnDisable() override;

  /// Calls `handler` for clicks on a child button, until the screen is disabled.
  void Listen(const char* buttonName, std::function<void()> handler);
  /// Asks for the advert, and calls `reward` if it pays.
  void OfferMultiplier(std::function<void()> reward);
  /// Returns what it added.
  int Multiply(int multiplier);
  void ShowGain(int gain, int diamondCount);
  void FreezeMainPreset();
  void ShowRewardedPreset();

  /// Starts NextSequence, the first time only.
  void GoOn();
  virtual Routine NextSequence() = 0;
  void Pay();
  Routine FlyDiamondsAndLeave(int diamondCount);

 private:
  int _diamondResult = 20;
  int _startsResult = 0;
  bool _isLeaving = false;
  Handle<DiamondFlightManager> _diamondFlight;
  Handle<DynamicChangeableNumber> _diamondResultText;
  std::vector<Handle<Object>> _buttons;
};

}  // namespace dorvane
