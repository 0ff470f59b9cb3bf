// The heap allocations of an idle frame and of a physics step, which should both make none.
#include "bench/allocations.h"
#include "bench/bench.h"

namespace dorvane::bench {
namespace {

constexpr int Repeats = 60;

void ReportAllocations(std::string_view what, std::uint64_t made) {
  Report(what, static_cast<double>(made) / Repeats, "", "none");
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
    launch.driver.Wait(1);
    const AllocationCount count;
    launch.driver.RunFrames(Repeats);
    ReportAllocations("Heap allocations in an undrawn frame of the idle start screen", count.Made());
  }
  {
    Launch launch(1);
    launch.ReachLevel();
    drive::Autoplayer(launch.driver).Swing(44);
    // Steps of the level as it plays on, each beside the game's own, with the hero running and the cut cubes
    // falling.
    std::uint64_t made = 0;
    for (int step = 0; step < Repeats; ++step) {
      launch.driver.RunFrames(1);
      const AllocationCount count;
      Runtime::Current().On(Phase::StepPhysics).Raise();
      made += count.Made();
    }
    ReportAllocations("Heap allocations in a physics step of the level in play", made);
  }
}

}  // namespace dorvane::bench
