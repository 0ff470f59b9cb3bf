// The chest box: one chest, with a product that the player lacks or else with diamonds. It opens, and pays,
// once.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/rewards/product_prize.h"
#include "game/rewards/reward_button.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

class DiamondFlightManager;

/// What the two kinds of screen share.
class ChestBoxScreenBase : public BaseScreenController, public PrizeChoice {
 public:
  static constexpr char OpenTrigger[] = "Open";

  bool OpenForFree() const { return _openForFree; }
  void SetOpenForFree(bool value) { _openForFree = value; }

  Handle<Object> _openClickedPreset, _openForFreePreset, _openForAdPreset;
  /// The chest's.
  Handle<Animator> _animator;
  Handle<Button> _openForFreeButton, _nextButton, _noThanksButton, _getPrizeButton;
  Handle<Object> _prizePoint;
  Handle<Label> _diamondPrizeText;
  Handle<DiamondFlightManager> diamondFlight;
  /// Offers the advert's button whether or not one is loaded.
  bool _testMode = false;
  /// Up to, but not including, the second.
  glm::ivec2 _diamondsRange{0};

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// Every second.
  virtual void RefreshPrizeButton() = 0;
  virtual void Click() {}
  virtual void ReportOpened(const std::string& item);

  void OpenForAdvert();
  void OpenChestBox();
  /// Hands the prize over, the first time only. The lid opens `delay` seconds later.
  void GrantPrize(float delay);

 private:
  void PreparePrize();
  Routine PollButton();
  void NextClicked();

  ProductPtr _prize;
  int _prizeDiamondsCount = 0;
  bool _openForFree = false;
  bool _isPrepared = false, _isGranted = false, _isOpen = false;
};

class ChestBoxScreen : public ChestBoxScreenBase {
 public:
  /// Shows the screen, and opens the chest with no advert.
  void OpenFromDailyBonuses();

  Handle<Label> title;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void RefreshPrizeButton() override;
  void Click() override;

  RewardButtonFactory::Wrapper _rewardButton;
};

/// A silent variant that opens by itself after two seconds. The game's scenes use ChestBoxScreen instead.
class CustomChestBoxScreen : public ChestBoxScreenBase {
 public:
  /// Children of the prize button.
  static constexpr char AdsOnImageName[] = "image_adsOn";
  static constexpr char AdsOffImageName[] = "image_adsOff";

 private:
  void OnEnable() override;
  void OnStart() override;
  void RefreshPrizeButton() override;
  void ReportOpened(const std::string& item) override;
};

/// Turns the rays behind a chest.
class RotateChestLight : public Component {
 private:
  void OnPhysicsStep() override { Owner().Rotate({0, 0, 0.75f}); }
};

}  // namespace dorvane
