// The kit that every sound of the game is made with: notes, glides and noise, laid on a track.
//
//   const AudioClip Chime{"chime", [] {
//     return Track().Run(0, 0.08f, Bell, "C6 E6 G6", 0.5f).Add(0, Noise({.hertz = 6000, .seconds = 0.2f}),
//     0.1f)
//         .Echo(0.11f, 0.3f).Finish();
//   }};
//
// Every piece fades in and out and `Finish` sets the peak, so nothing made here clips or clicks. The same
// recipe always gives the same samples.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace dorvane::synth {

using engine::Samples;

/// One sine wave of an instrument.
struct Partial {
  float ratio = 0;  ///< Its pitch, as a multiple of the note's.
  float level = 0;
  float decay = 0;  ///< How many times it falls to about a third while the note lasts.
};

struct Instrument {
  float attack = 0;  ///< Seconds.
  std::array<Partial, 5> partials;
};

inline constexpr Instrument Pure{0.004f, {{{1, 1, 4}}}};
inline constexpr Instrument Marimba{0.003f, {{{1, 1, 5}, {4, 0.28f, 16}, {9.2f, 0.06f, 34}}}};
inline constexpr Instrument Bell{0.003f,
                                 {{{1, 1, 4.5f}, {2, 0.3f, 6}, {3.01f, 0.14f, 9}, {5.4f, 0.05f, 16}}}};
inline constexpr Instrument Glass{0.002f,
                                  {{{1, 1, 5}, {1.004f, 0.4f, 5}, {2.76f, 0.2f, 11}, {5.4f, 0.05f, 20}}}};
inline constexpr Instrument Pluck{0.003f,
                                  {{{1, 1, 4}, {2, 0.55f, 6}, {3, 0.3f, 9}, {4, 0.16f, 13}, {5, 0.08f, 18}}}};
inline constexpr Instrument Keys{0.006f,
                                 {{{1, 1, 2.6f}, {1.003f, 0.3f, 2.6f}, {2, 0.25f, 4}, {7, 0.04f, 24}}}};
inline constexpr Instrument Flute{0.04f, {{{1, 1, 0.7f}, {2, 0.18f, 1}, {3, 0.07f, 1.4f}}}};
inline constexpr Instrument Horn{
    0.02f, {{{1, 1, 1.4f}, {2, 0.6f, 1.8f}, {3, 0.35f, 2.4f}, {4, 0.16f, 3}, {5, 0.07f, 4}}}};
inline constexpr Instrument Toy{0.005f, {{{1, 1, 2.5f}, {3, 0.26f, 4}, {5, 0.1f, 6}, {7, 0.04f, 8}}}};
inline constexpr Instrument Pad{0.25f, {{{1, 1, 0.5f}, {1.005f, 0.4f, 0.5f}, {2.003f, 0.2f, 0.8f}}}};
/// Its overtones keep low notes audible on a phone's speaker.
inline constexpr Instrument Bass{0.008f, {{{1, 1, 2}, {2, 0.5f, 3}, {3, 0.2f, 5}, {4, 0.07f, 7}}}};
inline constexpr Instrument Wood{0.002f, {{{1, 1, 6}, {2.3f, 0.45f, 11}, {3.9f, 0.2f, 18}}}};
inline constexpr Instrument Metal{
    0.002f, {{{1, 1, 4}, {1.48f, 0.6f, 5}, {2.31f, 0.45f, 7}, {3.17f, 0.3f, 9}, {4.53f, 0.15f, 12}}}};

/// The pitch of a note such as "A4", "F#5" or "Bb3". Throws on anything else.
float Hertz(std::string_view note);

Samples Note(const Instrument& instrument, float hertz, float seconds);
/// A note that slides from one pitch to another: thumps, pops, boings.
Samples Glide(const Instrument& instrument, float fromHertz, float toHertz, float seconds);

/// Noise around one pitch: swishes, crunches, shakers, blasts.
struct NoiseShape {
  float hertz = 2000;
  float toHertz = 0;  ///< Where the pitch ends; 0 keeps it.
  float seconds = 0.1f;
  float attack = 0.003f;
  float decay = 5;  ///< As in `Partial`.
  float focus = 1;  ///< 1 is a broad hiss, 8 nearly whistles.
};
Samples Noise(const NoiseShape& shape);

/// Pieces mixed at their times, in seconds. It grows to hold them.
class Track {
 public:
  Track& Add(float at, const Samples& piece, float level = 1);
  /// Plays notes such as "C5 E5 G5" one after another, `gap` apart (0 for a chord), each `seconds` long.
  Track& Run(float at, float gap, const Instrument& instrument, std::string_view notes, float seconds,
             float level = 1);
  /// Adds fading, ever duller repeats of everything so far.
  Track& Echo(float delay, float feedback);

  /// The finished sound, its loudest sample at `peak`.
  Samples Finish(float peak = DefaultPeak);
  /// Exactly `seconds` long, with what rings past the end folded onto the start, so that it loops seamlessly.
  Samples FinishLoop(float seconds, float peak = DefaultPeak);

 private:
  static constexpr float DefaultPeak = 0.85f;

  Samples _samples;
};

/// Splits notation at its blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace dorvane::synth
