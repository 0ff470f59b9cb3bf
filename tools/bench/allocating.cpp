// The heap allocations of an idle frame and of a physics step, which should both make none.
#include <numeric>

#include "bench/allocations.h"
#include "bench/bench.h"

namespace dorvane::bench {
namespace {

constexpr int Repeats = 60;
constexpr double SettlingSeconds = 10;

/// The median shows what one usually makes, the mean what the rare ones add.
void ReportAllocations(const std::string& what, const std::vector<double>& made) {
  Report(what + ": median", Percentile(made, 0.5), "", "none");
  Report(what + ": mean", std::accumulate(made.begin(), made.end(), 0.0) / Repeats, "", "none");
}

}  // namespace

void MeasureAllocations() {
  if (!CanCountAllocations()) {
    fmt::print("Allocations are not counted in this build\n");
    return;
  }
  {
    Launch launch(1);
    launch.driver.WaitUntil([] { return FindObject("StartScreen") && !FindWithTag("LoadingCanvas"); }, 10);
    // What the start screen does once, in its first seconds, is not idle: the banner arrives at 2 s, the
    // preferences are saved and the analytics' user properties go out by 6 s.
    launch.driver.Wait(SettlingSeconds);
    std::vector<double> made;
    made.reserve(Repeats);
    for (int frame = 0; frame < Repeats; ++frame) {
      const AllocationCount count;
      launch.driver.RunFrames(1);
      made.push_back(static_cast<double>(count.Made()));
    }
    ReportAllocations("Heap allocations, an undrawn frame of the idle start screen", made);
  }
  {
    Launch launch(1);
    launch.ReachLevel();
    drive::Autoplayer(launch.driver).Swing(44);
    // Steps of the level as it plays on, each beside the game's own, with the hero running and the cut cubes
    // falling.
    std::vector<double> made;
    made.reserve(Repeats);
    for (int step = 0; step < Repeats; ++step) {
      launch.driver.RunFrames(1);
      const AllocationCount count;
      Runtime::Current().On(Phase::StepPhysics).Raise();
      made.push_back(static_cast<double>(count.Made()));
    }
    ReportAllocations("Heap allocations, a physics step of the level in play", made);
  }
}

}  // namespace dorvane::bench
