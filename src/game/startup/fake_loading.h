// The loading bar: a timed animation, not a measure of the load. Its text shows a label and the percentage.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class FakeLoading : public Component, public SingletonInitialization {
 public:
  void Initialize() override;

  Handle<Slider> progressBar;
  /// What it says when the bar starts is the label.
  Handle<Label> progressText;
  float loadingTime = 1;
  /// Moves by way of random stops, and may end short of full.
  bool randomizeTime = false;
  /// Raised when the bar starts, and when it is done.
  Event<> startAsyncLoadEvent, loadEvent;

 private:
  Routine StaticTimeLoading();
  Routine Loading();
  void ShowPercentage();

  std::string _label;
};

/// Loads the scene "ScreenScene" beside its own, unless it is loaded already.
class LoadingScenesMonoBehaviour : public Component {
 public:
  static constexpr char ScreenSceneName[] = "ScreenScene";

 protected:
  void OnEnable() override;
};

}  // namespace dorvane
