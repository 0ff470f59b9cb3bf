/*
 * Runs a timed progress bar between a start event and an end event, and loads the screen scene
 * beside the current one. Initialize resets the bar and then starts one of two routines, a steady
 * fill or one by random stops.
 */
#include "game/startup/fake_loading.h"

#include "engine/scene/scenes.h"

namespace dorvane {
namespace {

constexpr float TickSeconds = 0.02f;

}  // namespace

void FakeLoading::Initialize() {
  progressBar->SetValue(0);
  startAsyncLoadEvent.Raise();
  _label = progressText->Text();
  StartRoutine(randomizeTime ? Loading() : StaticTimeLoading());
}

void FakeLoading::ShowPercentage() {
  // The cast drops the fraction, so 0.999 shows as 99%.
  progressText->SetText(fmt::format("{} {}%", _label, static_cast<int>(progressBar->Value() * 100)));
}

Routine FakeLoading::StaticTimeLoading() {
  for (float remaining = loadingTime; remaining > 0;) {
    co_await PhysicsStep();
    remaining -= Clock::StepLength;
    ShowPercentage();
    // The last step can take the remaining time below 0, which would push the value past 1.
    progressBar->SetValue(std::min((loadingTime - remaining) / loadingTime, 1.0f));
  }
  loadEvent.Raise();
}

Routine FakeLoading::Loading() {
  const int randomStops = Use<Random>().Range(1, 3);
  const float secondsPerStop = loadingTime / static_cast<float>(randomStops);
  // Starting with 1 makes a full bar the last target after sorting.
  std::vector<float> stops(1, 1.0f);
  for (int i = 0; i < randomStops; ++i) stops.push_back(Use<Random>().Range(0.0f, 1.0f));
  std::ranges::sort(stops);

  co_await EndOfFrame();
  for (const float stop : stops) {
    for (float budget = secondsPerStop; budget > 0 && progressBar->Value() < stop; budget -= TickSeconds) {
      ShowPercentage();
      // With loadingTime 1 and 2 random stops, secondsPerStop is 0.5, and a tick moves the bar by
      // 0.02 / 0.5 = 0.04.
      progressBar->SetValue(MoveTowards(progressBar->Value(), stop, TickSeconds / secondsPerStop));
      co_await Seconds(TickSeconds);
    }
  }
  loadEvent.Raise();
}

void LoadingScenesMonoBehaviour::OnEnable() {
  if (!Use<Scenes>().Find(ScreenSceneName)) Use<Scenes>().Load(ScreenSceneName, LoadMode::Additive);
}

}  // namespace dorvane
