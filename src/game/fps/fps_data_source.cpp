/*
 * Update stores one rate a frame, and each time the buffer is full CalculateFps adds all of it to
 * the running totals, so the figures come from separate windows and not a sliding one. A pause
 * turns the recording of bad frames off; regained focus starts a chain of one-frame waits that
 * turns it on again. Idle measuring keeps an average of its own between its start and stop calls.
 * The factories at the end reach the presenter through the tagged panel.
 */
#include "game/fps/fps_data_source.h"

#include <algorithm>

#include "engine/device/device.h"
#include "game/fps/fps_counter.h"
#include "game/layers.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
namespace {

Routine WaitOneFrame(FpsDataSourcePresenter& presenter) {
  co_await NextFrame();
  presenter.OnWaitCoroutineEnded();
}

}  // namespace

FpsDataSourceImpl::FpsDataSourceImpl(FpsDataSourceView& view)
    : _view(view), _fpsBuffer(static_cast<size_t>(std::max(view.FrameRange(), 1)), 0) {}

void FpsDataSourceImpl::StartWait() {
  // One wait at a time: a second chain would run the frame counter up too fast.
  if (_waiting) return;
  _waiting = true;
  _view.SendCoroutine(_view.WaitForFrameCoroutine());
}

void FpsDataSourceImpl::OnPauseChanged(bool pauseStatus) {
  if (pauseStatus) _view.ChangeBadFpsRecordingState(false);
}

void FpsDataSourceImpl::OnFocusChanged(bool hasFocus) {
  if (hasFocus) StartWait();
}

void FpsDataSourceImpl::OnWaitCoroutineEnded() {
  // Must be cleared first, or StartWait below would return at once and the chain would break off.
  // With a delay of 3, recording resumes after the third frame; a delay of 0 or 1 still waits one
  // frame.
  _waiting = false;
  if (++_frameCounter < _view.FrameCountDelayValueOnResume()) {
    StartWait();
    return;
  }
  _frameCounter = 0;
  _view.ChangeBadFpsRecordingState(true);
}

void FpsDataSourceImpl::Update() {
  UpdateBuffer();
  if (_fpsBufferIndex == _fpsBuffer.size()) CalculateFps();
}

void FpsDataSourceImpl::UpdateBuffer() {
  // The index stays at the buffer's size after the last write, which is how Update knows that the
  // window is full, and wraps only here. With three slots it goes 1, 2, 3, then back to 1 as slot
  // 0 is overwritten.
  const size_t index = _fpsBufferIndex < _fpsBuffer.size() ? _fpsBufferIndex : 0;
  _fpsBufferIndex = index + 1;
  // A frame of no length counts for nothing.
  const float frame = _view.UnscaledDeltaTime();
  _fpsBuffer[index] = frame > 0 ? WholeFramesASecond(frame) : 0;
}

void FpsDataSourceImpl::CalculateFps() {
  // Sorting a copy puts the slowest frames first, so the first `lowestCount` entries are the ones
  // for the low average. A count beyond the window takes all of it, and one of 0 or less takes
  // none.
  std::vector<int> window = _fpsBuffer;
  std::sort(window.begin(), window.end());
  const bool recording = _view.BadFramesRecordingEnabled();
  const int lowestCount = _view.LowestFpsCount();
  const int threshold = _view.ThresholdFpsValue();
  // Wide, because a single rate can be as high as a million.
  std::int64_t sum = 0;
  for (size_t i = 0; i < window.size(); ++i) {
    const int fps = window[i];
    _averageFpsSum += fps;
    ++_frameAverageCount;
    if (static_cast<std::int64_t>(i) < lowestCount) {
      _averageLowestFpsSum += fps;
      ++_frameLowestCount;
    }
    if (fps < threshold && recording) ++_framesDropCount;
    sum += fps;
  }
  const int minimum = window.front();
  // Only frames seen while recording can lower the minimum, so those just after a resume are left
  // out.
  if (recording && (_lowestFps == Undefined || _lowestFps > minimum)) _lowestFps = minimum;

  // The first test spares the lock when nothing is being measured; the second catches a stop that
  // came in between.
  if (!_isMeasuring) return;
  const std::lock_guard lock(_syncLock);
  if (!_isMeasuring) return;
  const int average = static_cast<int>(static_cast<float>(sum) / static_cast<float>(window.size()));
  // Each new window weighs as much as all the earlier ones together: windows of 60, 30 and 30 give
  // 60, then 45, then 37.
  _averageIdleFps = _averageIdleFps == Undefined ? average : (_averageIdleFps + average) / 2;
}

int FpsDataSourceImpl::AverageFps() const {
  // The division drops the fraction, and before the first full window the answer is 0.
  return _frameAverageCount == 0 ? 0 : static_cast<int>(_averageFpsSum / _frameAverageCount);
}

int FpsDataSourceImpl::LowestAverageFps() const {
  return _frameLowestCount == 0 ? 0 : static_cast<int>(_averageLowestFpsSum / _frameLowestCount);
}

void FpsDataSourceImpl::StartIdleMeasuring() {
  const std::lock_guard lock(_syncLock);
  if (_isMeasuring) {
    UtilsDorvane::LogAndCrash(
        "FPS are already being measured, please check your code for executing StartIdleMeasuring() prior to "
        "StopIdleMeasuring().");
  }
  _isMeasuring = true;
}

int FpsDataSourceImpl::StopIdleMeasuring() {
  const std::lock_guard lock(_syncLock);
  if (!_isMeasuring) {
    UtilsDorvane::LogAndCrash(
        "Nothing was being measured, please check your code for executing StartIdleMeasuring() prior to "
        "StopIdleMeasuring()");
  }
  // Clears the average for the next measurement. If no window was completed since the start, the
  // caller gets Undefined.
  const int average = std::exchange(_averageIdleFps, Undefined);
  _isMeasuring = false;
  return average;
}

void FpsDataSourceMonoBehaviour::OnCreate() {
  _presenter = std::make_shared<FpsDataSourceImpl>(*this);
  Use<Device>().pauseChanged.Subscribe(*this, [this](bool paused) {
    // Coming back from the background is also how the game regains its focus.
    _presenter->OnPauseChanged(paused);
    _presenter->OnFocusChanged(!paused);
  });
}

float FpsDataSourceMonoBehaviour::UnscaledDeltaTime() const { return Use<Device>().ShownFrameInterval(); }

// Waits through the presenter made in OnCreate, which therefore has to run first.
Routine FpsDataSourceMonoBehaviour::WaitForFrameCoroutine() { return WaitOneFrame(*_presenter); }

void FpsDataSourceMonoBehaviour::SendCoroutine(Routine routine) { StartRoutine(std::move(routine)); }

FpsDataSourcePresenter& FpsFactory::Find() {
  const Handle<Object> panel = FindWithTag(tag::FPSPanel);
  if (!panel) UtilsDorvane::LogAndCrash("FPSPanel is not found on current scene.");
  FpsDataSourceMonoBehaviour* source = panel->Get<FpsDataSourceMonoBehaviour>().Peek();
  if (!source) UtilsDorvane::LogAndCrash("FpsDataSourceMonoBehaviour is not found on FPSPanel.");
  return source->Presenter();
}

FpsDataSource& FpsDataSourceFactory::Create() { return FpsFactory::Create<FpsDataSource>(); }

FpsDataSourceInteractor& FpsDataSourceInteractorFactory::Create() {
  return FpsFactory::Create<FpsDataSourceInteractor>();
}

}  // namespace dorvane
