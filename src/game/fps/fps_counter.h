// The frame-rate overlay: the highest, average and lowest frames a second over the last frames, each in the
// colour of the highest threshold that it reaches. A given number of taps puts it away for good.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace dorvane {

/// Values of at least `minimumFPS` may take `color`.
struct FPSColor {
  Color color;
  int minimumFPS = 0;
};

/// The rate of frames of this length, up to a million a second. The frame must have a length.
int WholeFramesASecond(float frame);

class FPSView {
 public:
  virtual ~FPSView() = default;
  /// The seconds between the last two frames that the player saw, whatever the game's speed.
  virtual float UnscaledDeltaTime() const = 0;
  virtual void Deactivate() = 0;
  virtual void DisplayHighestFPSLabel(const std::string& fps, Color color) = 0;
  virtual void DisplayAverageFPSLabel(const std::string& fps, Color color) = 0;
  virtual void DisplayLowestFPSLabel(const std::string& fps, Color color) = 0;
};

class FPSCounterPresenterImpl {
 public:
  static constexpr int MinFPS = 0;
  static constexpr int MaxFPS = 99;

  /// A range above 99 is refused; one below 1 counts as 1. The colours are meant to run from the highest
  /// threshold down to one of 0: a value that none of them reaches is an error of the next update.
  FPSCounterPresenterImpl(FPSView& fpsView, int frameRange, int deactivationClickAmount,
                          std::vector<FPSColor> fpsColors);

  void Update();
  void OnClick();

  int HighestFPS() const { return _highestFPS; }
  int AverageFPS() const { return _averageFPS; }
  int LowestFPS() const { return _lowestFPS; }

 private:
  void UpdateBuffer();
  void CalculateFPS();
  void UpdateLabels();

  FPSView& _fpsView;
  int _deactivationClickAmount;
  std::vector<FPSColor> _fpsColors;
  std::vector<int> _fpsBuffer;
  size_t _fpsBufferIndex = 0;
  int _timesClicked = 0;
  int _highestFPS = 0;
  int _averageFPS = 0;
  int _lowestFPS = 0;
};

/// The overlay's scene component. Its fields are set when it is built.
class FPSDisplayMonoBehaviour : public Widget, public FPSView {
 public:
  int frameRange = 60;
  int deactivationClickAmount = 3;
  std::vector<FPSColor> fpsColors;
  Handle<Label> highestFPSLabel;
  Handle<Label> averageFPSLabel;
  Handle<Label> lowestFPSLabel;

  float UnscaledDeltaTime() const override;
  void Deactivate() override { Owner().SetActive(false); }
  void DisplayHighestFPSLabel(const std::string& fps, Color color) override {
    Display(*highestFPSLabel, fps, color);
  }
  void DisplayAverageFPSLabel(const std::string& fps, Color color) override {
    Display(*averageFPSLabel, fps, color);
  }
  void DisplayLowestFPSLabel(const std::string& fps, Color color) override {
    Display(*lowestFPSLabel, fps, color);
  }

 private:
  void OnCreate() override;
  void OnFrame() override { _fpsCounterPresenter->Update(); }
  void OnClick(const PointerEvent&) override { _fpsCounterPresenter->OnClick(); }
  static void Display(Label& label, const std::string& fps, Color color);

  std::shared_ptr<FPSCounterPresenterImpl> _fpsCounterPresenter;
};

}  // namespace dorvane
