// "FinalScreen" holds two whole win screens. When it is first shown, one is switched on and given the result.
#pragma once

#include <memory>

#include "game/prelude.h"
#include "game/screens/final_screen_interface.h"

namespace dorvane {

// What the presenter needs from the view. It also lets ChangerFailScreen set the choice without
// knowing the component behind it.
class ChoosingFinalScreen {
 public:
  virtual ~ChoosingFinalScreen() = default;
  virtual Object& FinalScreenStandard() const = 0;
  virtual Object& FinalScreenMissionComplete() const = 0;
  virtual int DiamondResult() const = 0;
  virtual int StartsResult() const = 0;
  virtual bool IsShowMissionComplete() const = 0;
  virtual void SetIsShowMissionComplete(bool value) = 0;
};

class ChoosingFinalScreenPresenter {
 public:
  virtual ~ChoosingFinalScreenPresenter() = default;
  virtual void ActivateNeededFinalScreen() = 0;
};

// Holds no state but the view, so it reads the choice and the result at the moment of activation.
class ChoosingFinalScreenImpl : public ChoosingFinalScreenPresenter {
 public:
  explicit ChoosingFinalScreenImpl(ChoosingFinalScreen& view) : _view(view) {}
  void ActivateNeededFinalScreen() override;

 private:
  Handle<ChoosingFinalScreen> _view;
};

// Stands in for a win screen: callers give it the results as an IFinalScreen, and it passes the
// diamonds to the real screen that it switches on.
class ChoosingFinalScreenMono : public Component, public ChoosingFinalScreen, public IFinalScreen {
 public:
  void SetStarsResult(int starsCount) override { _startsResult = starsCount; }
  // Only stores the number. OnStart forwards it once, so a value set after that does not reach the
  // visible screen.
  void SetDiamondResult(int diamondsCount) override { _diamondResult = diamondsCount; }

  Object& FinalScreenStandard() const override { return *finalScreenStandard; }
  Object& FinalScreenMissionComplete() const override { return *finalScreenMissionComplete; }
  int DiamondResult() const override { return _diamondResult; }
  int StartsResult() const override { return _startsResult; }
  bool IsShowMissionComplete() const override { return _isShowMissionComplete; }
  void SetIsShowMissionComplete(bool value) override { _isShowMissionComplete = value; }

  // Both must be set in the scene, as the getters dereference them unchecked.
  Handle<Object> finalScreenStandard, finalScreenMissionComplete;

 private:
  // The presenter has to exist before OnStart uses it.
  void OnCreate() override { _presenter = std::make_unique<ChoosingFinalScreenImpl>(*this); }
  void OnStart() override { _presenter->ActivateNeededFinalScreen(); }

  // Shown if nobody sets a result before OnStart.
  int _diamondResult = 20;
  int _startsResult = 0;
  bool _isShowMissionComplete = false;
  // Owned here, while the presenter only holds a handle back to this view.
  std::unique_ptr<ChoosingFinalScreenPresenter> _presenter;
};

/// Tells the chooser beside it whether the level just won completes a mission.
class ChangerFailScreen : public Component {
 private:
  void OnCreate() override;
};

}  // namespace dorvane
