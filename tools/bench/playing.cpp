// Start-up, drawing, and a long run.
#include <unistd.h>

#include <bit>
#include <fstream>

#include "bench/bench.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/cutting/cutting_level_progress.h"

namespace dorvane::bench {
namespace {

constexpr int LastLevel = 119;

// The second number in statm is the resident set, counted in pages: 25,600 pages of 4,096 bytes
// make 100 MB.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

/// Folds in where everything is, and what is saved.
void HashState(std::uint64_t& hash) {
  // The multiplication after each value makes the order count, so the same values folded in
  // another order end in another hash. Positions go in by their bits, so even the smallest
  // difference in a float shows.
  const auto fold = [&](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3; };
  for (Object* root : Use<Scenes>().Active().Roots()) {
    for (int i = 0; i < 3; ++i) fold(std::bit_cast<std::uint32_t>(root->Position()[i]));
  }
  for (const char c : Use<Preferences>().All().Dump()) fold(static_cast<unsigned char>(c));
}

// Pairs compare by cubes first and by level second, so of two levels with equally many cubes the
// later one is given.
int HeaviestLevel() {
  Launch launch(1);
  launch.ReachLevel();
  std::pair<int, int> heaviest;
  for (int level = 1; level <= LastLevel; ++level) {
    launch.LoadLevel(level);
    heaviest = std::max(heaviest, {FindComponent<CuttingLevelProgress>()->TotalCubes(), level});
  }
  return heaviest.second;
}

/// Draws every frame of `play`. A frame's time is its logic and its drawing.
void TimeFrames(Launch& launch, const std::string& what, bool smoothEdges, std::string_view slowestAim,
                const std::function<void()>& play) {
  std::vector<double> times;
  int mostCalls = 0;
  Trackable listener;
  Stopwatch watch;
  // Drawn once before the handlers are in place, so that making the context and the renderer is
  // not timed as a frame.
  launch.Draw(smoothEdges);
  Runtime::Current().On(Phase::BeginFrame).Subscribe(listener, [&] { watch = {}; });
  // The time runs from the start of a frame to its save phase, with the drawing done inside it;
  // whatever passes between frames is left out.
  Runtime::Current().On(Phase::Save).Subscribe(listener, [&] {
    const int calls = launch.Draw(smoothEdges);
    times.push_back(watch.Milliseconds());
    // The win screen's frames still count towards the times, but not towards the draw calls, whose
    // limit is for play.
    if (!FindObject("FinalScreen")) mostCalls = std::max(mostCalls, calls);
  });
  play();
  const std::string title = fmt::format("{}, {} edges", what, smoothEdges ? "smooth" : "plain");
  Report(title + ": median frame", Percentile(times, 0.5), "ms");
  Report(title + ": 95th percentile", Percentile(times, 0.95), "ms", slowestAim);
  if (!smoothEdges) Report(what + ": most draw calls", mostCalls, "", "at most 100 in play");
}

/// The last shelf is the heaviest: it shows every skin, owned or not.
void BrowseShelves(drive::Driver& driver) {
  for (const char* tab : {"Tab1", "Tab2", "Tab3"}) {
    driver.Wait(1);
    driver.Tap(tab);
  }
  driver.Wait(4);
}

}  // namespace

void MeasureStartUp() {
  // Started before the launch is made, so the first figure takes in the data folder, the driver,
  // and the context and renderer that the first draw makes.
  const Stopwatch watch;
  Launch launch(1);
  launch.driver.RunFrames(1);
  launch.Draw(true);
  const double firstFrame = watch.Milliseconds();
  Report("First frame", firstFrame / 1000, "s", "at most 0.3");

  // The window runs no faster than the clock, so each frame takes its 1/60 s at least.
  double elapsed = firstFrame;
  while (!FindObject("StartScreen") || FindWithTag("LoadingCanvas")) {
    const Stopwatch frame;
    launch.driver.RunFrames(1);
    launch.Draw(false);
    // A frame done in 5 ms is counted as 16.7, and one that took 30 as 30.
    elapsed += std::max(frame.Milliseconds(), 1000.0 / 60);
  }
  Report("Start screen", elapsed / 1000, "s", "at most 2");
}

void MeasureDrawing() {
  const int level = HeaviestLevel();
  // Each pass has a launch of its own, so both kinds of edges are timed from the same starting
  // point.
  for (const bool smoothEdges : {false, true}) {
    Launch launch(level);
    launch.ReachLevel();
    TimeFrames(launch, fmt::format("Level {}", level), smoothEdges, "at most 16.7",
               [&] { drive::Autoplayer(launch.driver).PlayLevel(); });
  }
  for (const bool smoothEdges : {false, true}) {
    Launch launch(2);
    launch.ReachLevel();
    launch.driver.Tap("Button_Shop");
    TimeFrames(launch, "Shop", smoothEdges, smoothEdges ? "at most 12" : "at most 16.7",
               [&] { BrowseShelves(launch.driver); });
  }
}

void MeasureLongRun() {
  constexpr int Levels = 200, Settled = 20;
  Launch launch(1);
  launch.ReachLevel();
  std::vector<double> reloads;
  double gameSeconds = 0, wallSeconds = 0, settled = 0, most = 0;
  std::uint64_t hash = 0xcbf29ce484222325;
  for (int level = 1; level <= Levels; ++level) {
    // Covers the two frames of LoadLevel alone; the wait for the hero comes after it is read.
    const Stopwatch reload;
    launch.LoadLevel(level);
    reloads.push_back(reload.Milliseconds());
    launch.ReachLevel();
    launch.Draw(false);

    // Both draws of a level fall outside this watch, so the ratio is of logic alone: 30 s of game
    // played in 0.5 s makes 60 times.
    const Stopwatch play;
    gameSeconds += drive::Autoplayer(launch.driver).PlayLevel().seconds;
    wallSeconds += play.Milliseconds() / 1000;
    launch.Draw(false);
    // Folded in after each level, so a run that strays in one level ends in another hash even if
    // later levels look alike.
    HashState(hash);
    most = std::max(most, ResidentMegabytes());
    // The base for the growth is taken only after 20 levels, when first-time loading no longer
    // weighs on it: 100 MB here and 104 at the end make 4 %.
    if (level == Settled) settled = ResidentMegabytes();
  }
  Report("Play without drawing, against real time", gameSeconds / wallSeconds, "times", "at least 50");
  Report("Level reload: median", Percentile(reloads, 0.5), "ms");
  Report("Level reload: slowest of 200", Percentile(reloads, 1), "ms", "at most 50");
  Report("Resident memory, at most", most, "MB", "at most 250");
  Report("  growth from level 20 to level 200", (ResidentMegabytes() / settled - 1) * 100, "%", "at most 5");
  fmt::print("State after 200 levels: {:016x}\n", hash);
}

}  // namespace dorvane::bench
