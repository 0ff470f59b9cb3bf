/*
 * Synthesises the star sounds: one rising run with an echo, and three chimes that share a recipe
 * and differ only in their notes.
 */
#include "content/sounds/stars.h"

#include "content/sounds/synth.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

Samples MakeStarReached() {
  return Track().Run(0, 0.06f, Glass, "G5 D6 G6", 0.45f).Echo(0.09f, 0.25f).Finish(0.55f);
}

// The notes enter from 0.12 s, 0.03 s apart, while the 0.16 s swish is still fading.
Samples MakeResultStar(std::string_view chord) {
  return Track()
      .Add(0, Noise({.hertz = 1500, .toHertz = 5000, .seconds = 0.16f, .attack = 0.1f}), 0.2f)
      .Run(0.12f, 0.03f, Bell, chord, 0.6f)
      .Finish(0.5f);
}

}  // namespace

const engine::AudioClip StarReached{"star reached", MakeStarReached};
const std::array<engine::AudioClip, 3> ResultStars{{
    {"first star", [] { return MakeResultStar("G5 C6"); }},
    {"second star", [] { return MakeResultStar("C6 E6"); }},
    {"third star", [] { return MakeResultStar("E6 G6 C7"); }},
}};

}  // namespace dorvane::sounds
