// A sound, as the recipe that makes it.
//
// A clip is a small constant value. Its samples are made the first time it plays and are kept until the game
// ends, so that neither a launch nor a scene load pays for sounds that are never heard.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline constexpr int SampleRate = 44100;

/// One channel at `SampleRate`, from -1 to 1.
using Samples = std::vector<float>;

struct AudioClip {
  std::string_view name;
  Samples (*make)() = nullptr;

  /// False for the empty clip, which plays nothing.
  explicit operator bool() const { return make != nullptr; }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
