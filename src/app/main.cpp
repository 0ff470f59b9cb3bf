// The game in its window.
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/device/desktop_backend.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/window/window.h"

namespace dorvane {
namespace {

using namespace engine;
using WallClock = std::chrono::steady_clock;

// How long the loop sleeps between looks at the window's events while the game is paused.
constexpr std::chrono::milliseconds PausedNap{100};

struct Options {
  std::filesystem::path dataFolder;
  std::uint64_t seed = std::random_device()();
  glm::ivec2 size{540, 960};
};

int Play(const Options& options) {
  // The window and the renderer are declared before the game, so they outlive it, also when an
  // exception leaves this function.
  Window window("Dorvane", options.size);
  Renderer renderer;
  Game game({options.dataFolder.empty() ? DataFolder::UsersDefault("dorvane") : options.dataFolder,
             options.seed, AudioMode::Speakers, MakeDesktopBackend()});
  ExitOnMissingAsset();
  window.DeliverEvents();
  game.Start();

  const Device& device = Use<Device>();
  // Made after Start, so that the time spent loading the first scene does not count as frames to
  // catch up on.
  FramePacer pacer(WallClock::now());
  while (!device.IsQuitting()) {
    pacer.SetDrawRate(device.TargetFrameRate());
    std::this_thread::sleep_until(pacer.NextFrame());
    window.DeliverEvents();
    if (device.IsPaused()) {
      // A fresh pacer owes no frames, so the game does not rush ahead on resuming. Its start lies
      // in the future, which makes the sleep above last for the nap; its draw rate is set again at
      // the top of the loop.
      pacer = FramePacer(WallClock::now() + PausedNap);
      continue;
    }
    int due = pacer.TakeDueFrames(WallClock::now());
    if (const auto shown = pacer.ShownInterval()) {
      Use<Device>().SetShownFrameInterval(std::chrono::duration<float>(*shown).count());
    }
    // At 60 draws a second this is normally one frame, at 30 it is two. Quitting in the middle
    // drops the rest.
    for (; due > 0 && !device.IsQuitting(); --due) game.RunFrame();
    // Smooth edges double a software renderer's work, and smooth motion matters more.
    if (pacer.IsStruggling()) renderer.smoothEdges = false;
    renderer.Draw(game.Compose());
    renderer.Present();
    window.Swap();
  }
  return 0;
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
  using namespace dorvane;
  Options options;
  const Program program{
      "dorvane",
      "Hold to grow the blade, let go to topple it. The mouse is the finger; S shakes the device.",
      {{"--data", "DIR", "Where saves and settings.json are kept",
        [&](auto& value) { options.dataFolder = value; }},
       {"--size", "WxH", "The window's size (540x960)",
        [&](auto& value) { options.size = ParseSize(value); }},
       {"--seed", "N", "Fixes the random source", [&](auto& value) { options.seed = ParseSeed(value); }}},
      [&] { return Play(options); }};
  // The callbacks write to the options by reference during parsing, and Play reads them only
  // afterwards.
  return RunProgram(program, argc, argv);
}
