// Measures frames a second in windows of a given number of frames: the overall average, the average of each
// window's slowest frames, the lowest window minimum, a count of slow frames, and an average over an idle
// span that code starts and stops. Nothing in the game reads it; it serves where a scene carries it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "game/prelude.h"

namespace dorvane {

class FpsDataSource {
 public:
  virtual ~FpsDataSource() = default;
  /// Idle spans cannot overlap: starting one twice, or stopping one that was not started, stops the game.
  /// Both may be called from any thread.
  virtual void StartIdleMeasuring() = 0;
  /// The idle average, or -1 when no whole window ended within the span.
  virtual int StopIdleMeasuring() = 0;
  virtual int FramesDropCount() const = 0;
  virtual int AverageFps() const = 0;
  /// -1 until slow frames are recorded.
  virtual int LowestFps() const = 0;
  virtual int LowestAverageFps() const = 0;
};

class FpsDataSourceInteractor {
 public:
  virtual ~FpsDataSourceInteractor() = default;
  virtual int LowestFpsCountValue() const = 0;
  virtual void SetLowestFpsCountValue(int value) = 0;
};

class FpsDataSourceView {
 public:
  virtual ~FpsDataSourceView() = default;
  /// How many of a window's slowest frames make up its lowest average.
  virtual int LowestFpsCount() const = 0;
  /// Frames slower than this are counted as dropped.
  virtual int ThresholdFpsValue() const = 0;
  /// Frames to wait, after the start or a return to the game, before slow frames are recorded.
  virtual int FrameCountDelayValueOnResume() const = 0;
  virtual int FrameRange() const = 0;
  virtual bool BadFramesRecordingEnabled() const = 0;
  virtual float UnscaledDeltaTime() const = 0;
  /// A routine that calls the presenter's OnWaitCoroutineEnded one frame after it is started.
  virtual Routine WaitForFrameCoroutine() = 0;
  virtual void SendCoroutine(Routine routine) = 0;
  virtual void ChangeBadFpsRecordingState(bool recordingEnabled) = 0;
  virtual void ChangeLowestFpsCountValue(int value) = 0;
};

class FpsDataSourcePresenter : public FpsDataSource, public FpsDataSourceInteractor {
 public:
  virtual void Update() = 0;
  virtual void OnStart() = 0;
  virtual void OnPauseChanged(bool pauseStatus) = 0;
  virtual void OnFocusChanged(bool hasFocus) = 0;
  virtual void OnWaitCoroutineEnded() = 0;
};

class FpsDataSourceImpl : public FpsDataSourcePresenter {
 public:
  static constexpr int Undefined = -1;

  /// A frame range below 1 counts as 1.
  explicit FpsDataSourceImpl(FpsDataSourceView& view);

  void Update() override;
  void OnStart() override { StartWait(); }
  void OnPauseChanged(bool pauseStatus) override;
  void OnFocusChanged(bool hasFocus) override;
  void OnWaitCoroutineEnded() override;
  void StartIdleMeasuring() override;
  int StopIdleMeasuring() override;
  int FramesDropCount() const override { return _framesDropCount; }
  int AverageFps() const override;
  int LowestFps() const override { return _lowestFps; }
  int LowestAverageFps() const override;
  int LowestFpsCountValue() const override { return _view.LowestFpsCount(); }
  void SetLowestFpsCountValue(int value) override { _view.ChangeLowestFpsCountValue(value); }

 private:
  void StartWait();
  void UpdateBuffer();
  void CalculateFps();

  std::mutex _syncLock;
  FpsDataSourceView& _view;
  std::atomic<bool> _isMeasuring = false;
  std::vector<int> _fpsBuffer;
  size_t _fpsBufferIndex = 0;
  int _framesDropCount = 0;
  int _lowestFps = Undefined;
  bool _waiting = false;
  std::int64_t _averageFpsSum = 0;
  std::int64_t _frameAverageCount = 0;
  int _frameCounter = 0;
  std::int64_t _averageLowestFpsSum = 0;
  std::int64_t _frameLowestCount = 0;
  int _averageIdleFps = Undefined;
};

/// The data source's scene component, on the object tagged "FPSPanel". Its fields are set when it is built.
class FpsDataSourceMonoBehaviour : public Component, public FpsDataSourceView {
 public:
  int lowestFpsCountValue = 5;
  int frameCountDelayValueOnResume = 30;
  int thresholdFpsValue = 30;
  int frameRange = 60;

  FpsDataSourcePresenter& Presenter() const { return *_presenter; }

  int LowestFpsCount() const override { return lowestFpsCountValue; }
  int ThresholdFpsValue() const override { return thresholdFpsValue; }
  int FrameCountDelayValueOnResume() const override { return frameCountDelayValueOnResume; }
  int FrameRange() const override { return frameRange; }
  bool BadFramesRecordingEnabled() const override { return _lowestFpsRecordingEnabledValue; }
  float UnscaledDeltaTime() const override;
  Routine WaitForFrameCoroutine() override;
  void SendCoroutine(Routine routine) override;
  void ChangeBadFpsRecordingState(bool recordingEnabled) override {
    _lowestFpsRecordingEnabledValue = recordingEnabled;
  }
  void ChangeLowestFpsCountValue(int value) override { lowestFpsCountValue = value; }

 private:
  void OnCreate() override;
  void OnStart() override { _presenter->OnStart(); }
  void OnFrame() override { _presenter->Update(); }

  bool _lowestFpsRecordingEnabledValue = false;
  std::shared_ptr<FpsDataSourcePresenter> _presenter;
};

/// The data source of the scene's "FPSPanel", as one of the interfaces it implements; with none, the game
/// stops.
namespace FpsFactory {
FpsDataSourcePresenter& Find();
template <class T>
T& Create() {
  return Find();
}
}  // namespace FpsFactory

namespace FpsDataSourceFactory {
FpsDataSource& Create();
}
namespace FpsDataSourceInteractorFactory {
FpsDataSourceInteractor& Create();
}

}  // namespace dorvane
