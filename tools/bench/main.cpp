// Usage: dorvane-bench [startup|memory|flying|cuts|drawing|allocations]...; with no argument, all of them.
#include "bench/bench.h"

int main(int argc, char** argv) {
  using namespace dorvane::bench;
  // Start-up and memory come first, while the process is still fresh.
  const std::pair<std::string_view, void (*)()> measurements[] = {
      {"startup", MeasureStartUp}, {"memory", MeasureLongRun},  {"flying", MeasureFlyingCubes},
      {"cuts", MeasureCutCost},    {"drawing", MeasureDrawing}, {"allocations", MeasureAllocations}};
  const std::vector<std::string_view> asked(argv + 1, argv + argc);
  try {
    // Every name is checked before anything runs, so that a misspelt last one does not surface
    // after minutes of measuring.
    for (const std::string_view name : asked) {
      const bool known =
          std::ranges::any_of(measurements, [&](const auto& entry) { return entry.first == name; });
      if (!known) throw std::invalid_argument(fmt::format("There is no measurement \"{}\"", name));
    }
    // Walking the table, not the arguments, keeps its order and runs nothing twice: "cuts startup
    // startup" runs startup once, then cuts.
    for (const auto& [name, measure] : measurements) {
      if (asked.empty() || std::ranges::count(asked, name) > 0) measure();
    }
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return 1;
  }
  return 0;
}
