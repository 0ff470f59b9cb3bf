/*
 * Synthesises the shared play sounds, from interface clicks to the win and lose jingles. Each
 * maker starts from an empty Track, layers notes, glides and noise at start times in seconds, and
 * finishes it into Samples. Makers keep no state, so a clip's sound depends on nothing but the
 * numbers here. Several clips are played at another pitch than they are made, so their written
 * notes are not the ones heard.
 */
#include "content/sounds/effects.h"

#include "content/sounds/synth.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

// Played at pitch 1.5, so made a fifth low.
Samples MakeButtonClick() {
  // At pitch 1.5 the glide from 300 to 520 Hz is heard as 450 to 780 Hz.
  return Track().Add(0, Glide(Pure, 300, 520, 0.11f)).Add(0, Note(Wood, 700, 0.05f), 0.3f).Finish(0.6f);
}

// Played many times a second at any pitch from 0.5 to 2.5: a short, round snip that bears repeating.
Samples MakeCut() {
  return Track()
      .Add(0, Noise({.hertz = 2600, .toHertz = 1200, .seconds = 0.08f, .focus = 2}), 0.6f)
      .Add(0.004f, Glide(Wood, 560, 380, 0.09f))
      .Finish();
}

// Played quietly at pitch 1.5: a thunk, and the blade quivering after it.
Samples MakeDriveIn() {
  // The two plucks are 11 Hz apart, and that difference makes them beat against each other: this
  // is the quiver. Bring them to the same pitch and it is gone. They last 0.8 s, well past the 0.3
  // s thunk.
  return Track()
      .Add(0, Glide(Wood, 260, 120, 0.3f))
      .Add(0, Noise({.hertz = 900, .toHertz = 300, .seconds = 0.15f}), 0.6f)
      .Add(0.02f, Note(Pluck, 196, 0.8f), 0.4f)
      .Add(0.02f, Note(Pluck, 207, 0.8f), 0.4f)
      .Finish(0.95f);
}

Samples MakeBladeBreak() {
  return Track()
      .Add(0, Noise({.hertz = 3800, .toHertz = 1500, .seconds = 0.22f}), 0.9f)
      .Add(0, Note(Metal, 740, 0.5f), 0.6f)
      .Run(0.07f, 0.055f, Metal, "D#6 A6 C6 F#6 B5", 0.16f, 0.2f)
      .Finish();
}

// One number tunes the whole sound, since the noise is set as a multiple of it: 240 gives a knock
// falling from 240 to 132 Hz under noise sweeping from 960 to 480 Hz.
Samples MakeLanding(float hertz) {
  return Track()
      .Add(0, Glide(Wood, hertz, hertz * 0.55f, 0.17f))
      .Add(0, Noise({.hertz = hertz * 4, .toHertz = hertz * 2, .seconds = 0.1f}), 0.35f)
      .Finish(0.7f);
}

Samples MakeFinishLanding() {
  return Track()
      .Add(0, Glide(Bass, 190, 70, 0.28f))
      .Add(0, Noise({.hertz = 1100, .toHertz = 400, .seconds = 0.18f}), 0.5f)
      .Run(0.03f, 0.04f, Marimba, "G4 C5 G5", 0.5f, 0.6f)
      .Finish();
}

// The start times form one rhythm and must move together. Three horn notes 0.11 s apart lead to a
// chord at 0.33, the next step; the chord at 0.55 lasts 0.13 s, just up to the final one at 0.68,
// where the bells join. A step of 0 in Run sounds its notes together, as a chord.
Samples MakeLevelWon() {
  return Track()
      .Run(0, 0.11f, Horn, "G4 C5 E5", 0.15f, 0.6f)
      .Run(0.33f, 0, Horn, "E5 G5", 0.24f, 0.45f)
      .Run(0.55f, 0, Horn, "C5 E5", 0.13f, 0.4f)
      .Run(0.68f, 0, Horn, "C4 E5 G5 C6", 0.85f, 0.33f)
      .Run(0.68f, 0.06f, Bell, "C6 E6 G6 C7 E7", 0.7f, 0.25f)
      .Echo(0.14f, 0.22f)
      .Finish();
}

// Three notes fall by semitones, 0.19 s apart, so the glide at 0.57 takes the fourth step, E4, and
// sinks to C4 over a bass C an octave lower.
Samples MakeLevelLost() {
  return Track()
      .Run(0, 0.19f, Toy, "G4 F#4 F4", 0.22f)
      .Add(0.57f, Glide(Toy, Hertz("E4"), Hertz("C4"), 0.7f))
      .Add(0.57f, Note(Bass, Hertz("C3"), 0.6f), 0.4f)
      .Finish(0.6f);
}

Samples MakeBackInGame() {
  return Track()
      .Add(0, Noise({.hertz = 500, .toHertz = 4000, .seconds = 0.4f, .attack = 0.2f, .decay = 1, .focus = 3}),
           0.4f)
      .Add(0, Glide(Flute, Hertz("C4"), Hertz("C5"), 0.28f), 0.5f)
      .Run(0.22f, 0.07f, Bell, "G5 C6 E6 G6", 0.55f, 0.6f)
      .Echo(0.12f, 0.25f)
      .Finish();
}

Samples MakeKey() {
  return Track()
      .Run(0, 0.03f, Metal, "E6 G6", 0.1f, 0.25f)
      .Run(0.04f, 0.08f, Bell, "A5 E6 A6", 0.6f)
      .Echo(0.13f, 0.28f)
      .Finish(0.65f);
}

Samples MakeCageOpening() {
  return Track()
      .Run(0, 0.07f, Metal, "A4 E5", 0.25f)
      .Add(0.12f, Glide(Toy, 260, 620, 0.3f), 0.4f)
      .Finish(0.6f);
}

// The second glide starts 0.01 s after the first ends, so the two calls stay apart; the bells
// enter while it is still rising.
Samples MakeHostageCheer() {
  return Track()
      .Add(0, Glide(Flute, Hertz("G4"), Hertz("D5"), 0.15f))
      .Add(0.16f, Glide(Flute, Hertz("C5"), Hertz("B5"), 0.3f))
      .Run(0.3f, 0.06f, Bell, "G6 B6", 0.35f, 0.3f)
      .Finish(0.7f);
}

Samples MakePickUp(std::string_view notes) {
  return Track().Run(0, 0.05f, Glass, notes, 0.32f).Echo(0.09f, 0.2f).Finish(0.55f);
}

// Played at pitch 2.
Samples MakeDiamondChime() { return Track().Run(0, 0.09f, Glass, "E5 G#5 B5", 0.9f).Finish(); }

Samples MakeDiamondTick() { return Track().Add(0, Note(Glass, Hertz("G6"), 0.09f)).Finish(0.5f); }

// The eight notes start 0.035 s apart, the last at 0.245 s, just as the noise runs out.
Samples MakeDiamondsScatter() {
  return Track()
      .Add(0, Noise({.hertz = 5000, .seconds = 0.25f, .focus = 2}), 0.4f)
      .Run(0, 0.035f, Glass, "E7 A6 D7 G6 C7 E6 A6 D6", 0.22f)
      .Finish(0.6f);
}

Samples MakeDiamondFlight() {
  return Track()
      .Add(0,
           Noise({.hertz = 1400, .toHertz = 5000, .seconds = 0.26f, .attack = 0.1f, .decay = 2, .focus = 4}),
           0.5f)
      .Run(0.08f, 0.05f, Glass, "G6 A6 C7", 0.25f, 0.6f)
      .Finish(0.5f);
}

Samples MakeCountdown() {
  constexpr int Ticks = 10;
  Track track;
  // Even ticks are high and odd ones low. The tenth starts at 4.5 s, so a change to Ticks or to
  // the half second also changes the time the clock covers.
  for (int tick = 0; tick < Ticks; ++tick) track.Add(0.5f * tick, Note(Wood, tick % 2 ? 740 : 990, 0.08f));
  return track.Finish(0.4f);
}

}  // namespace

// The header's extern declarations give these clips external linkage; a constexpr without one
// would be private to this file. Being constant, they are ready before any code runs, and no maker
// is called to set them up.
constexpr AudioClip ButtonClick{"button click", MakeButtonClick};
constexpr AudioClip Cut{"cut", MakeCut};
constexpr AudioClip DriveIn{"drive in", MakeDriveIn};
constexpr AudioClip BladeBreak{"blade break", MakeBladeBreak};
// The lambdas capture nothing and fix the argument, as a clip takes a maker without parameters.
// The outer pair of braces is for std::array, the next for the array inside it.
constexpr std::array<AudioClip, 3> Landings{{{"landing 1", [] { return MakeLanding(210); }},
                                             {"landing 2", [] { return MakeLanding(240); }},
                                             {"landing 3", [] { return MakeLanding(275); }}}};
constexpr AudioClip FinishLanding{"finish landing", MakeFinishLanding};
constexpr AudioClip LevelWon{"level won", MakeLevelWon};
constexpr AudioClip LevelLost{"level lost", MakeLevelLost};
constexpr AudioClip BackInGame{"back in game", MakeBackInGame};
constexpr AudioClip Key{"key", MakeKey};
constexpr AudioClip CageOpening{"cage opening", MakeCageOpening};
constexpr AudioClip HostageCheer{"hostage cheer", MakeHostageCheer};
constexpr std::array<AudioClip, 3> DiamondPickUps{{{"diamond 1", [] { return MakePickUp("C6 G6"); }},
                                                   {"diamond 2", [] { return MakePickUp("D6 A6"); }},
                                                   {"diamond 3", [] { return MakePickUp("E6 G6"); }}}};
constexpr AudioClip DiamondChime{"diamond chime", MakeDiamondChime};
constexpr AudioClip DiamondTick{"diamond tick", MakeDiamondTick};
constexpr AudioClip DiamondsScatter{"diamonds scatter", MakeDiamondsScatter};
constexpr AudioClip DiamondFlight{"diamond flight", MakeDiamondFlight};
constexpr AudioClip Countdown{"countdown", MakeCountdown};

}  // namespace dorvane::sounds
