/*
 * Every frame puts one rate into a ring buffer, works out the highest, average and lowest over the
 * whole ring, and picks a text and a colour for each. The presenter keeps the numbers and the
 * clicks and reaches the screen only through FPSView, which the widget implements. The ring starts
 * out as zeros, so until it has filled once the lowest reads 0 and the average reads low.
 */
#include "game/fps/fps_counter.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/device/device.h"

namespace dorvane {
namespace {

/// The overlay formats nothing per frame: it picks one of these.
const std::array<std::string, 100>& StringsFrom00To99() {
  // Built on first use and kept until the program ends, so references to the strings stay valid.
  // Single digits are padded: 7 becomes "07".
  static const auto strings = [] {
    std::array<std::string, 100> made;
    for (size_t i = 0; i < made.size(); ++i) made[i] = fmt::format("{:02}", i);
    return made;
  }();
  return strings;
}

}  // namespace

// The cap keeps the cast within the range of int: a frame of 1e-10 s would otherwise give ten
// billion.
int WholeFramesASecond(float frame) {
  // 1/60 s in single precision is a hair longer than a sixtieth, and must still count as 60 a second.
  return static_cast<int>(std::min(1.0 / static_cast<double>(frame) + 1e-4, 1e6));
}

FPSCounterPresenterImpl::FPSCounterPresenterImpl(FPSView& fpsView, int frameRange,
                                                 int deactivationClickAmount, std::vector<FPSColor> fpsColors)
    : _fpsView(fpsView), _deactivationClickAmount(deactivationClickAmount), _fpsColors(std::move(fpsColors)) {
  if (frameRange > MaxFPS) throw std::invalid_argument("Frame range must be from 0 to 99");
  // At least one slot, so that the average never divides by zero.
  _fpsBuffer.assign(static_cast<size_t>(std::max(frameRange, 1)), 0);
}

void FPSCounterPresenterImpl::Update() {
  UpdateBuffer();
  CalculateFPS();
  UpdateLabels();
}

void FPSCounterPresenterImpl::OnClick() {
  // The count is 1 at the first click, so an amount of 0 or less never puts the overlay away.
  if (++_timesClicked == _deactivationClickAmount) _fpsView.Deactivate();
}

void FPSCounterPresenterImpl::UpdateBuffer() {
  // A frame of no length has no rate worth showing.
  const float frame = _fpsView.UnscaledDeltaTime();
  // Capped at 100 while the text stops at 99, so a threshold of 100 can still give its colour to a
  // label that reads 99.
  _fpsBuffer[_fpsBufferIndex] = frame > 0 ? std::min(WholeFramesASecond(frame), 100) : 0;
  if (++_fpsBufferIndex == _fpsBuffer.size()) _fpsBufferIndex = 0;
}

void FPSCounterPresenterImpl::CalculateFPS() {
  int highest = 0;
  int lowest = std::numeric_limits<int>::max();
  int sum = 0;
  for (const int fps : _fpsBuffer) {
    highest = std::max(highest, fps);
    lowest = std::min(lowest, fps);
    sum += fps;
  }
  _highestFPS = highest;
  _lowestFPS = lowest;
  _averageFPS = static_cast<int>(static_cast<float>(sum) / static_cast<float>(_fpsBuffer.size()));
}

void FPSCounterPresenterImpl::UpdateLabels() {
  const FPSColor* highest = nullptr;
  const FPSColor* average = nullptr;
  const FPSColor* lowest = nullptr;
  // The first threshold reached wins, so order matters: with 60, 30 and 0, an average of 45 takes
  // the colour of 30. Were 0 first, every label would take its colour.
  for (const FPSColor& threshold : _fpsColors) {
    if (!highest && threshold.minimumFPS <= _highestFPS) highest = &threshold;
    if (!average && threshold.minimumFPS <= _averageFPS) average = &threshold;
    if (!lowest && threshold.minimumFPS <= _lowestFPS) lowest = &threshold;
    if (highest && average && lowest) break;
  }
  const auto text = [](int fps) -> const std::string& {
    return StringsFrom00To99()[static_cast<size_t>(std::clamp(fps, MinFPS, MaxFPS))];
  };
  if (!highest) throw std::invalid_argument("Incorrect highest FPS color state");
  _fpsView.DisplayHighestFPSLabel(text(_highestFPS), highest->color);
  if (!average) throw std::invalid_argument("Incorrect average FPS color state");
  _fpsView.DisplayAverageFPSLabel(text(_averageFPS), average->color);
  if (!lowest) throw std::invalid_argument("Incorrect lowest FPS color state");
  _fpsView.DisplayLowestFPSLabel(text(_lowestFPS), lowest->color);
}

void FPSDisplayMonoBehaviour::OnCreate() {
  // The settings are read here once; changing `frameRange` later does not resize the buffer.
  _fpsCounterPresenter =
      std::make_shared<FPSCounterPresenterImpl>(*this, frameRange, deactivationClickAmount, fpsColors);
}

float FPSDisplayMonoBehaviour::UnscaledDeltaTime() const { return Use<Device>().ShownFrameInterval(); }

void FPSDisplayMonoBehaviour::Display(Label& label, const std::string& fps, Color color) {
  label.SetText(fps);
  label.style.color = color;
}

}  // namespace dorvane
