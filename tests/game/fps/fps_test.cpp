/*
 * Checks two frame-rate tools: the overlay, which shows the highest, average and lowest rate in
 * colours, and the data source, which gathers averages and slow frames for the rest of the game.
 * Both take the length of a frame from a view, so the first tests feed them hand-made frames and
 * compare exact numbers. The last two tests build the real scene components, one under a simulated
 * slow window and one headless. Both components hang on an object tagged FPSPanel, which the
 * factories search for.
 */
#include "app/frame_pacer.h"
#include "engine/device/device.h"
#include "game/fps/fps_counter.h"
#include "game/fps/fps_data_source.h"
#include "game/layers.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Color Green{0, 1, 0, 1};
const Color Yellow{1, 1, 0, 1};
const Color Red{1, 0, 0, 1};
// Ordered from the highest limit down. A rate takes the colour of the first limit it reaches, so
// 53 is green and 45 yellow, and the 0 at the end catches all the rest.
const std::vector<FPSColor> Thresholds{{Green, 50}, {Yellow, 30}, {Red, 0}};

class FpsToolsTest : public EngineTest {};

std::string Name(Color color) {
  return color == Green ? "green" : color == Yellow ? "yellow" : color == Red ? "red" : "other";
}

// Stands in for the overlay's view: it hands out the frame length set by the test and writes down
// what each label was told, with its colour by name.
struct OverlayView : FPSView {
  float UnscaledDeltaTime() const override { return frame; }
  void Deactivate() override { deactivated = true; }
  void DisplayHighestFPSLabel(const std::string& fps, Color color) override { Note("highest", fps, color); }
  void DisplayAverageFPSLabel(const std::string& fps, Color color) override { Note("average", fps, color); }
  void DisplayLowestFPSLabel(const std::string& fps, Color color) override { Note("lowest", fps, color); }
  void Note(const char* label, const std::string& fps, Color color) {
    shown.push_back(fmt::format("{} {} {}", label, fps, Name(color)));
  }
  /// What the frames of these lengths showed last.
  std::vector<std::string> Run(FPSCounterPresenterImpl& overlay, std::initializer_list<float> frames) {
    for (const float length : frames) {
      // Cleared for each frame, so only the labels of the last update are returned.
      shown.clear();
      frame = length;
      overlay.Update();
    }
    return shown;
  }

  float frame = 1.0f / 60;
  bool deactivated = false;
  std::vector<std::string> shown;
};

TEST_F(FpsToolsTest, ShowsTheHighestAverageAndLowestRateInTheColourOfTheirThresholds) {
  OverlayView view;
  FPSCounterPresenterImpl three(view, 3, 3, Thresholds);
  // 200 frames per second is cut to 99, the most that two digits can show, and the cut comes
  // before the average: (30 + 60 + 99) / 3 = 63, where the uncut rate would give 96.
  EXPECT_THAT(view.Run(three, {1.0f / 30, 1.0f / 60, 1.0f / 200}),
              ElementsAre("highest 99 green", "average 63 green", "lowest 30 yellow"));
  // Three new frames push out all the old ones, so neither the 99 nor the 30 remains: (40 + 60 +
  // 60) / 3 = 53.
  EXPECT_THAT(view.Run(three, {1.0f / 40, 1.0f / 60, 1.0f / 60}),
              ElementsAre("highest 60 green", "average 53 green", "lowest 40 yellow"));

  FPSCounterPresenterImpl ten(view, 10, 3, Thresholds);
  // Two frames of 60 in a window of ten give 120 / 10 = 12, and the eight empty places make the
  // lowest 0, shown as "00".
  EXPECT_THAT(view.Run(ten, {1.0f / 60, 1.0f / 60}),
              ElementsAre("highest 60 green", "average 12 red", "lowest 00 red"))
      << "the frames that have not come yet count as 0";

  // A frame of no length has no rate, and a range below 1 is one frame long.
  for (const int range : {0, -4, 1}) {
    FPSCounterPresenterImpl one(view, range, 3, Thresholds);
    EXPECT_THAT(view.Run(one, {1.0f / 45}),
                ElementsAre("highest 45 yellow", "average 45 yellow", "lowest 45 yellow"));
    EXPECT_THAT(view.Run(one, {0}), ElementsAre("highest 00 red", "average 00 red", "lowest 00 red"))
        << range;
  }
  // A range that is too long is refused, not cut to fit as one below 1 is.
  EXPECT_THROW(FPSCounterPresenterImpl(view, 100, 3, Thresholds), std::invalid_argument);
}

TEST_F(FpsToolsTest, AValueThatNoThresholdReachesIsAnError) {
  OverlayView view;
  // There is no entry for 0 here. After one frame in a window of two, the rates are 60 and 0: the
  // average of 30 just reaches yellow, but the lowest reaches nothing.
  FPSCounterPresenterImpl overlay(view, 2, 3, {{Green, 50}, {Yellow, 30}});
  view.frame = 1.0f / 60;
  try {
    overlay.Update();
    ADD_FAILURE() << "the lowest value had no colour";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Incorrect lowest FPS color state");
  }
  // The labels are set in turn, so the highest and the average are already shown when the lowest
  // throws.
  EXPECT_THAT(view.shown, ElementsAre("highest 60 green", "average 30 yellow"));
}

TEST_F(FpsToolsTest, TheThirdTapPutsItAway) {
  OverlayView view;
  // The second number is the range and the third the count of taps that puts the overlay away.
  FPSCounterPresenterImpl overlay(view, 3, 3, Thresholds);
  overlay.OnClick();
  overlay.OnClick();
  EXPECT_FALSE(view.deactivated);
  overlay.OnClick();
  EXPECT_TRUE(view.deactivated);
}

// Holds the settings that a scene component would give: slow means below 30, and the lowest
// average is taken over the 2 slowest frames of a window of 4. SendCoroutine counts the waits
// without running them, so a test ends each one by hand through OnWaitCoroutineEnded.
struct SourceView : FpsDataSourceView {
  int LowestFpsCount() const override { return lowestCount; }
  int ThresholdFpsValue() const override { return 30; }
  int FrameCountDelayValueOnResume() const override { return 2; }
  int FrameRange() const override { return range; }
  bool BadFramesRecordingEnabled() const override { return recording; }
  float UnscaledDeltaTime() const override { return frame; }
  Routine WaitForFrameCoroutine() override { co_return; }
  void SendCoroutine(Routine) override { ++waits; }
  void ChangeBadFpsRecordingState(bool enabled) override { recording = enabled; }
  void ChangeLowestFpsCountValue(int value) override { lowestCount = value; }

  // Takes rates instead of lengths, with 0 standing for a frame of no length, which also avoids
  // dividing by zero.
  void Run(FpsDataSourceImpl& source, std::initializer_list<int> rates) {
    for (const int rate : rates) {
      frame = rate == 0 ? 0 : 1.0f / static_cast<float>(rate);
      source.Update();
    }
  }

  int range = 4;
  int lowestCount = 2;
  bool recording = false;
  float frame = 0;
  int waits = 0;
};

TEST_F(FpsToolsTest, AveragesWindowsAndCountsSlowFramesOnlyOnceTheGameHasSettled) {
  SourceView view;
  FpsDataSourceImpl source(view);
  EXPECT_EQ(source.AverageFps(), 0);
  EXPECT_EQ(source.LowestAverageFps(), 0);

  source.OnStart();
  source.OnStart();
  EXPECT_EQ(view.waits, 1) << "one wait at a time";
  // One full window: (60 + 20 + 60 + 60) / 4 = 50, and its two slowest frames give (20 + 60) / 2 =
  // 40. The averages run from the start, but the 20 is not counted as a drop because recording is
  // still off.
  view.Run(source, {60, 20, 60, 60});
  EXPECT_EQ(source.AverageFps(), 50);
  EXPECT_EQ(source.LowestAverageFps(), 40);
  EXPECT_EQ(source.FramesDropCount(), 0);
  EXPECT_EQ(source.LowestFps(), FpsDataSourceImpl::Undefined);

  // The delay is 2 frames, so the first end sends another wait and the second turns recording on.
  source.OnWaitCoroutineEnded();
  EXPECT_EQ(view.waits, 2);
  EXPECT_FALSE(view.recording);
  source.OnWaitCoroutineEnded();
  EXPECT_TRUE(view.recording);
  // The 20 and the 10 are below 30, which makes two drops. This window averages 37.5, and with the
  // earlier 50 that gives 43; its two slowest average 15, and with the earlier 40 that gives 27.
  view.Run(source, {60, 20, 10, 60});
  EXPECT_EQ(source.FramesDropCount(), 2);
  EXPECT_EQ(source.LowestFps(), 10);
  EXPECT_EQ(source.AverageFps(), 43);
  EXPECT_EQ(source.LowestAverageFps(), 27);

  // A pause stops recording at once, so frames at a rate of 5 change neither the drops nor the
  // lowest rate. Regaining focus begins the wait anew, which is the third.
  source.OnPauseChanged(true);
  EXPECT_FALSE(view.recording);
  view.Run(source, {5, 5, 5, 5});
  EXPECT_EQ(source.FramesDropCount(), 2);
  EXPECT_EQ(source.LowestFps(), 10);
  source.OnFocusChanged(true);
  EXPECT_EQ(view.waits, 3);

  // A frame of no length counts as 0, and a range below 1 as one frame.
  view.range = 0;
  FpsDataSourceImpl single(view);
  // Each frame is a window of its own here, so the average is (0 + 90) / 2 = 45 and the empty
  // frame has its full weight.
  view.Run(single, {0, 90});
  EXPECT_EQ(single.AverageFps(), 45);
}

TEST_F(FpsToolsTest, AnIdleSpanWeighsEachNewWindowAsMuchAsAllBefore) {
  SourceView view;
  FpsDataSourceImpl source(view);
  source.StartIdleMeasuring();
  // No window was completed between start and stop, so there is no average to give.
  EXPECT_EQ(source.StopIdleMeasuring(), FpsDataSourceImpl::Undefined);

  std::vector<int> averages;
  for (const size_t windows : {1, 2, 3}) {
    source.StartIdleMeasuring();
    const std::vector rates{60, 40, 20};
    // Four frames fill one window. Each new window is averaged with the result so far: 60, then
    // (60 + 40) / 2 = 50, then (50 + 20) / 2 = 35, where a plain mean of the three would be 40.
    // Each start forgets the span before it.
    for (size_t i = 0; i < windows; ++i) view.Run(source, {rates[i], rates[i], rates[i], rates[i]});
    averages.push_back(source.StopIdleMeasuring());
  }
  EXPECT_THAT(averages, ElementsAre(60, 50, 35));
  // A window that fills between spans must not open one: the stop that follows still finds nothing
  // being measured.
  view.Run(source, {60, 60, 60, 60});

  EXPECT_THROW(source.StopIdleMeasuring(), std::exception);
  source.StartIdleMeasuring();
  EXPECT_THROW(source.StartIdleMeasuring(), std::exception);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Nothing was being measured"), HasSubstr("already being measured")));
}

TEST_F(FpsToolsTest, InAReallySlowWindowTheyCountTheFramesShownWhileTheGamesFramesStayShort) {
  // The panel stays dormant until its ranges, colours and labels are filled in, so the components
  // wake with complete settings.
  Object& panel = Object::CreateDormant("Panel").SetTag(tag::FPSPanel);
  auto& measuring = panel.Add<FpsDataSourceMonoBehaviour>();
  measuring.frameRange = 10;
  auto& display = panel.Add<FPSDisplayMonoBehaviour>();
  display.frameRange = 1;
  display.fpsColors = Thresholds;
  for (Handle<Label>* label : {&display.highestFPSLabel, &display.averageFPSLabel, &display.lowestFPSLabel})
    *label = panel.AddChild("Label").Add<Label>();
  panel.Wake();

  // The window's loop, on a clock of its own: each draw takes an eighth of a second.
  using namespace std::chrono_literals;
  FramePacer pacer({});
  FramePacer::Time now{};
  int frames = 0;
  for (int draw = 0; draw < 40; ++draw) {
    // Moves on to the time of the next frame but never back, as a draw that took too long may
    // already have passed it.
    now = std::max(now, pacer.NextFrame());
    const int due = pacer.TakeDueFrames(now);
    // There may be no interval to report yet, in which case the device keeps what it had.
    if (const auto shown = pacer.ShownInterval()) {
      Use<Device>().SetShownFrameInterval(std::chrono::duration<float>(*shown).count());
    }
    RunFrames(due);
    frames += due;
    now += 125ms;
  }

  // A draw each 125 ms is 1 / 0.125 = 8 a second, shown in two digits. That is far below the limit
  // of 30, so the rate is red and the frames count as drops.
  EXPECT_EQ(display.averageFPSLabel->Text(), "08");
  EXPECT_EQ(display.lowestFPSLabel->style.color, Red);
  FpsDataSource& source = FpsDataSourceFactory::Create();
  EXPECT_EQ(source.LowestFps(), 8);
  EXPECT_GT(source.FramesDropCount(), 0);
  EXPECT_NEAR(Use<Clock>().Time(), frames / 60.0, 1e-9) << "a game frame is 1/60 s all the same";
}

TEST_F(FpsToolsTest, HeadlessTheSceneComponentsMeasureSimulatedFramesAndFailLoudlyWhenMissing) {
  EXPECT_THROW(FpsDataSourceFactory::Create(), std::exception);
  EXPECT_THAT(TakeErrors(), ElementsAre("FPSPanel is not found on current scene."));
  // A panel with the tag but without the component gives a different error from no panel at all.
  // The tag is taken off again below, so that the real panel is the one found.
  Object& bare = Object::Spawn("Bare").SetTag(tag::FPSPanel);
  EXPECT_THROW(FpsDataSourceInteractorFactory::Create(), std::exception);
  EXPECT_THAT(TakeErrors(), ElementsAre("FpsDataSourceMonoBehaviour is not found on FPSPanel."));
  bare.SetTag(tag::Untagged);

  Object& panel = Object::CreateDormant("Panel").SetTag(tag::FPSPanel);

  auto& measuring = panel.Add<FpsDataSourceMonoBehaviour>();
  measuring.frameRange = 10;
  measuring.frameCountDelayValueOnResume = 30;
  // The overlay is a child of the panel, so putting it away at the end can leave the object that
  // measures alone.
  Object& overlay = panel.AddChild("Overlay");
  auto& display = overlay.Add<FPSDisplayMonoBehaviour>();
  display.frameRange = 1;
  display.fpsColors = Thresholds;
  for (Handle<Label>* label : {&display.highestFPSLabel, &display.averageFPSLabel, &display.lowestFPSLabel})
    *label = overlay.AddChild("Label").Add<Label>();
  panel.Wake();

  // Twenty frames fill two windows of ten, enough for an average, but fall short of the delay of
  // 30, so no lowest rate exists yet. The next twenty pass the delay.
  RunFrames(20);
  FpsDataSource& source = FpsDataSourceFactory::Create();
  EXPECT_EQ(source.AverageFps(), 60);
  EXPECT_EQ(source.LowestFps(), FpsDataSourceImpl::Undefined);
  RunFrames(20);
  EXPECT_EQ(source.LowestFps(), 60) << "slow frames are recorded after the 30 frames of the start";
  EXPECT_EQ(display.highestFPSLabel->Text(), "60");
  EXPECT_EQ(display.lowestFPSLabel->style.color, Green);

  Use<Device>().SetPaused(true);
  EXPECT_FALSE(measuring.BadFramesRecordingEnabled());
  Use<Device>().SetPaused(false);
  // The resume begins the whole delay of 30 frames again, and one frame more lets the last wait
  // end.
  RunFrames(31);
  EXPECT_TRUE(measuring.BadFramesRecordingEnabled());

  // The interactor writes through to the scene component, so the change shows in its field.
  FpsDataSourceInteractorFactory::Create().SetLowestFpsCountValue(3);
  EXPECT_EQ(measuring.lowestFpsCountValue, 3);
  // The cast reaches OnClick through the interface by which taps arrive. The third tap deactivates
  // the overlay's object.
  for (int tap = 0; tap < 3; ++tap) static_cast<PointerHandler&>(display).OnClick({});
  EXPECT_FALSE(overlay.IsActive());
}

}  // namespace
}  // namespace dorvane
