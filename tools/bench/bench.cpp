/*
 * Prints the figures and sets up the launches that the measurements share. A launch makes its
 * temporary folder before its driver, and saves the level there before any frame runs; after that
 * it plays, reloads or draws on demand.
 */
#include "bench/bench.h"

#include <unistd.h>

#include <GLES3/gl3.h>

#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace dorvane::bench {

void Report(std::string_view what, double value, std::string_view unit, std::string_view target) {
  fmt::print("{:<58}{:>9.2f} {:<6}{}\n", what, value, unit, target);
  std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is cut down to a whole number: of 60 values, a share of 0.95 gives 56.05, so the
  // 57th smallest. There must be at least one value.
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

Launch::Folder::Folder()
    : path(std::filesystem::temp_directory_path() / fmt::format("dorvane-bench-{}", getpid())) {}

Launch::Folder::~Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Launch::Launch(int level) : driver({.dataFolder = _folder.path}) {
  Use<Preferences>().SetInt("GDPRSigned", 1);
  Use<Preferences>().SetInt("Level", level);
}

void Launch::ReachLevel() {
  driver.WaitUntil([] { return FindObject("Hero") && !FindWithTag("LoadingCanvas"); }, 10);
  drive::Autoplayer(driver).WaitForSwing();
}

void Launch::LoadLevel(int level) {
  Use<Preferences>().SetInt("Level", level);
  Use<Scenes>().Load(Use<Scenes>().Active().Name());
  // One frame loads the scene, and the next lays and paints the map.
  driver.RunFrames(2);
}

int Launch::Draw(bool smoothEdges) {
  // Made on the first draw, the context before the renderer; being declared first, it also
  // outlives it.
  if (!_context) _context.emplace();
  if (!_renderer) _renderer.emplace();
  _renderer->smoothEdges = smoothEdges;
  const int calls = _renderer->Draw(Use<Stage>().Compose(Interface::ScreenSize()));
  glFinish();
  return calls;
}

}  // namespace dorvane::bench
