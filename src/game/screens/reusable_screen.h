// The level text that is always in view, for the pop-ups that need it out of their way.
#pragma once

#include "game/prelude.h"

namespace dorvane {

class ReusableScreen {
 public:
  virtual ~ReusableScreen() = default;
  virtual void ShowLevelText() = 0;
  virtual void HideLevelText() = 0;
};

class ReusableScreenView {
 public:
  virtual ~ReusableScreenView() = default;
  virtual Object& LevelText() const = 0;
};

class ReusableScreenImpl : public Trackable, public ReusableScreen {
 public:
  explicit ReusableScreenImpl(ReusableScreenView& view) : _view(view) {}

  void ShowLevelText() override { _view->LevelText().SetActive(true); }
  void HideLevelText() override { _view->LevelText().SetActive(false); }

 private:
  Handle<ReusableScreenView> _view;
};

class ReusableScreenHolderMono : public Component, public ReusableScreenView {
 public:
  Object& LevelText() const override { return *levelText; }

  Handle<Object> levelText;
};

}  // namespace dorvane
