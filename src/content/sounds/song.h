// A music loop, written down as text and played by the synthesis kit.
//
// A bar has eight steps. In a melody or a pattern each word is one step: "-" holds the note before it, "."
// rests, and "|" only marks the bar for the reader.
#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

namespace dorvane::synth {

struct Part {
  Instrument instrument;
  float level = 1;
  /// Notes ("E5"), or places in the bar's chord ("0" is its lowest note). Repeats until the song ends.
  std::string_view steps;
  float ring = 0;  ///< Seconds that a note sounds on after its steps.
};

struct Drum {
  Samples sound;
  float level = 1;
  std::string_view steps;  ///< A letter a step: "x" hits, "o" hits softly, "." rests. Repeats.
};

struct Song {
  float beatsPerMinute = 100;
  float swing = 0;                       ///< The part of a step by which every second step comes late.
  float echo = 0.2f;                     ///< On the parts, not on the drums.
  std::vector<std::string_view> chords;  ///< One a bar, lowest note first: "C3 G3 C4 E4 G4".
  std::vector<Part> parts;
  std::vector<Drum> drums;
};

Samples Perform(const Song& song);

}  // namespace dorvane::synth
