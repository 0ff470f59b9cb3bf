// A seeded source whose numbers are the same on every machine. The game's own is Use<Random>(); whatever is
// only for the eye keeps a separate one, so that drawing or not drawing cannot change a game.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

class Random {
 public:
  /// Seeded with 1 until a launch installs its seed.
  static constexpr bool MadeOnFirstUse = true;
  explicit Random(std::uint64_t seed = 1) : _state(seed) {}

  /// From `low` to `high`, both included.
  float Range(float low, float high);
  /// From `low` up to, but not including, `high`; `low` when there is no such number.
  int Range(int low, int high);

  /// One entry of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

 private:
  std::uint64_t Next();
  std::uint64_t _state;
};

}  // namespace engine
