// The benchmark: each measurement plays the real game's scenes by touches, and prints its figures.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "drive/autoplay/autoplay.h"

namespace dorvane::bench {

using namespace engine;

void MeasureStartUp();
void MeasureFlyingCubes();
void MeasureCutCost();
void MeasureDrawing();
void MeasureLongRun();
void MeasureAllocations();

void Report(std::string_view what, double value, std::string_view unit, std::string_view target = "");
/// The value below which that share of them lies.
double Percentile(std::vector<double> values, double share);

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Wall::now() - _start).count();
  }

 private:
  using Wall = std::chrono::steady_clock;
  Wall::time_point _start = Wall::now();
};

/// A launch in a data folder of its own, past the privacy notice. It starts when time first passes.
class Launch : public Trackable {
 public:
  explicit Launch(int level);

  /// Runs until the hero stands ready and nothing covers him.
  void ReachLevel();
  void LoadLevel(int level);
  /// Draws the frame on the software renderer and waits for it, as the window does; gives the draw calls.
  int Draw(bool smoothEdges);

 private:
  struct Folder {
    Folder();
    ~Folder();
    std::filesystem::path path;
  } _folder;

 public:
  drive::Driver driver;

 private:
  std::optional<OffscreenContext> _context;
  std::optional<Renderer> _renderer;
};

}  // namespace dorvane::bench
