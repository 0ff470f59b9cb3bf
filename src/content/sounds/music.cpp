/*
 * Writes the background music as data and lets Perform turn it into Samples. Each song gives a
 * tempo, eight chords, parts written as text and drum patterns built on the one-hit sounds at the
 * top. The melodies name their notes, while the accompaniment uses numbers that pick notes from
 * the current chord, so one short pattern follows the harmony through the loop. WorldLoops and
 * CrystalLoop hand the songs out as clips holding the function, not its result.
 */
#include "content/sounds/music.h"

#include "content/sounds/song.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

Samples Kick() { return Glide(Pure, 150, 50, 0.16f); }
Samples Shaker() { return Noise({.hertz = 6500, .seconds = 0.07f, .attack = 0.012f, .focus = 1.5f}); }
Samples Clap() { return Noise({.hertz = 1700, .seconds = 0.13f, .decay = 6}); }
Samples Block() { return Note(Wood, 880, 0.08f); }
// hertz is where the drum settles, not where it starts: 210 begins at 252 Hz and falls to 210.
Samples HandDrum(float hertz) { return Glide(Wood, hertz * 1.2f, hertz, 0.18f); }

// Every chord is five notes: the bass, its fifth, and three for the harmony.

Samples Meadow() {
  // A number in a part counts from 0 along these five notes: 2 is E4 over C but D4 over G, and the
  // bass line's 0 and 1 are the root and fifth. All five are needed in this order, or the parts
  // play wrong notes. The fifth may lie below the bass, as in C3 G2.
  constexpr auto C = "C3 G2 E4 G4 C5", G = "G2 D3 D4 G4 B4", Am = "A2 E3 E4 A4 C5", F = "F2 C3 F4 A4 C5";
  // Designated initialisers must follow the order in which the fields are declared, though fields
  // may be left out, as swing and echo are in some songs. The last chord, G, leads back to the C
  // at the start of the loop.
  return Perform({
      .beatsPerMinute = 108,
      .swing = 0.16f,
      .chords = {C, G, Am, F, C, G, F, G},
      .parts =
          {{Marimba, 0.9f,
            "E5 . G5 E5 C6 - G5 . | D5 . G5 A5 B5 - G5 . | C6 B5 A5 . E5 - A5 . | A5 G5 F5 A5 G5 - - . | "
            "E5 . G5 E5 C6 - E6 . | D6 . B5 G5 D6 - B5 . | C6 A5 F5 A5 C6 - A5 . | B5 A5 G5 F5 D5 - - .",
            0.3f},
           {Pluck, 0.16f, ". 2 . 2 . 2 . 2", 0.05f},
           {Pluck, 0.16f, ". 3 . 4 . 3 . 4", 0.05f},
           {Bass, 0.5f, "0 - . . 1 - . 0"}},
      .drums = {{Kick(), 0.4f, "x...x..."}, {Shaker(), 0.1f, "oxoxoxox"}, {Block(), 0.12f, "..x...x."}},
  });
}

// The melody keeps to D, Eb, F#, G, A, Bb and C; the semitone above D and the wide step after it
// give the desert colour, and a plain E or F would break it. Bars four and eight both fall F#, Eb,
// D to come to rest.
Samples Desert() {
  constexpr auto D = "D3 A2 D4 F#4 A4", Eb = "Eb3 Bb2 Eb4 G4 Bb4", Cm = "C3 G2 C4 Eb4 G4",
                 Gm = "G2 D3 D4 G4 Bb4";
  return Perform({
      .beatsPerMinute = 96,
      .echo = 0.25f,
      .chords = {D, D, Eb, D, Gm, Gm, Cm, D},
      .parts = {{Pluck, 0.6f,
                 "D5 - Eb5 F#5 G5 - F#5 G5 | A5 - - Bb5 A5 G5 F#5 . | G5 - Bb5 G5 Eb5 - F#5 G5 | "
                 "F#5 Eb5 D5 - - . A4 . | G5 - A5 Bb5 D6 - C6 Bb5 | A5 Bb5 G5 - - . D5 . | "
                 "Eb5 - G5 Eb5 C5 - D5 Eb5 | F#5 Eb5 D5 - - - . .",
                 0.35f},
                {Pad, 0.12f, "2 - - - - - - -", 0.4f},
                {Pad, 0.1f, "4 - - - - - - -", 0.4f},
                {Bass, 0.45f, "0 - . 0 1 - 0 ."}},
      .drums = {{HandDrum(130), 0.4f, "x...x..."},
                {HandDrum(420), 0.2f, ".x.x..xo"},
                {Shaker(), 0.08f, "xoxoxoxo"}},
  });
}

// The Keys pattern spreads the chord, F4 A4 C5 A4 over F, and a lone shaker keeps time. The loop
// ends on C, which pulls back to the opening F.
Samples Snow() {
  constexpr auto F = "F2 C3 F4 A4 C5", Dm = "D3 A2 F4 A4 D5", Bb = "Bb2 F3 F4 Bb4 D5", C = "C3 G2 E4 G4 C5",
                 Am = "A2 E3 E4 A4 C5";
  return Perform({
      .beatsPerMinute = 88,
      .echo = 0.32f,
      .chords = {F, Dm, Bb, C, F, Am, Bb, C},
      .parts =
          {{Bell, 0.6f,
            "A5 - C6 - F6 - E6 C6 | D6 - - A5 F5 - A5 . | Bb5 - D6 - F6 - D6 Bb5 | C6 - - G5 E5 - G5 . | "
            "A5 - C6 - F6 - G6 F6 | E6 - - C6 A5 - C6 . | D6 - Bb5 - F5 - Bb5 A5 | G5 - - - - . . .",
            0.8f},
           {Keys, 0.16f, "2 3 4 3 2 3 4 3", 0.4f},
           {Pad, 0.1f, "2 - - - - - - -", 0.5f},
           {Bass, 0.36f, "0 - - - 1 - - -", 0.1f}},
      .drums = {{Shaker(), 0.09f, "xoxoxoxo"}},
  });
}

// The glass part is four bars long, as is the chord sequence, so on its second pass it meets the
// same chords: G6 B6 over Em, A6 D7 over D. Changing the chords in one half alone would break that
// fit. The two marimba parts sound together, on notes 2 and 4 of the chord.
Samples Candy() {
  constexpr auto G = "G2 D3 D4 G4 B4", Em = "E3 B2 E4 G4 B4", C = "C3 G2 E4 G4 C5", D = "D3 A2 D4 F#4 A4";
  return Perform({
      .beatsPerMinute = 126,
      .swing = 0.28f,
      .echo = 0.12f,
      .chords = {G, Em, C, D, G, Em, C, D},
      .parts =
          {{Toy, 0.55f,
            "B5 . B5 A5 G5 . D5 . | E5 G5 B5 . G5 - . . | C6 . C6 B5 A5 . E5 . | F#5 A5 D6 . A5 - . . | "
            "B5 D6 B5 G5 D6 . B5 . | G5 B5 E6 . B5 - . G5 | E6 D6 C6 . G5 A5 B5 C6 | A5 . F#5 . D5 . . .",
            0.06f},
           {Glass, 0.16f, ". . . . . . . . | . . . . . . G6 B6 | . . . . . . . . | . . . . . . A6 D7", 0.4f},
           {Marimba, 0.26f, ". . 2 . . . 2 .", 0.15f},
           {Marimba, 0.26f, ". . 4 . . . 4 3", 0.15f},
           {Bass, 0.5f, "0 . . . 1 . . .", 0.1f}},
      .drums = {{Kick(), 0.4f, "x...x..."}, {Clap(), 0.16f, "..x...x."}, {Shaker(), 0.07f, "xoxoxoxo"}},
  });
}

// The tune uses A, C, D, E and G, except for the F# in bar six, which belongs to the D chord
// there. The loop begins and ends on Am, so it joins without a change of harmony.
Samples Jungle() {
  constexpr auto Am = "A2 E3 E4 A4 C5", G = "G2 D3 D4 G4 B4", C = "C3 G2 E4 G4 C5", D = "D3 A2 D4 F#4 A4";
  return Perform({
      .beatsPerMinute = 112,
      .swing = 0.08f,
      .chords = {Am, Am, G, Am, C, D, G, Am},
      .parts = {{Flute, 0.36f,
                 "E5 - - G5 A5 - . . | C6 - A5 G5 A5 - . . | G5 - - E5 D5 - E5 G5 | E5 - - - . . . . | "
                 "G5 - - A5 C6 - . . | D6 - C6 A5 F#5 - A5 . | G5 - - E5 D5 - G5 - | A5 - - - . . . .",
                 0.08f},
                {Marimba, 0.36f, "2 . 3 4 . 3 2 3", 0.2f},
                {Bass, 0.5f, "0 - . 0 - . 1 ."}},
      .drums = {{Kick(), 0.35f, "x..x..o."},
                {HandDrum(210), 0.3f, "..x...xo..x..xox"},
                {HandDrum(330), 0.22f, ".o..x....o..x..."},
                {Shaker(), 0.08f, "xoxxoxox"}},
  });
}

// The names hide that these are seventh chords: the top three notes hold the third, fifth and
// seventh in varying order, and the root is left to the bass. Without the bass part, Fm would
// sound as Ab major. The order keeps the upper notes close from chord to chord: from Fm to Bb, Ab3
// stays while the others rise a tone.
Samples DuskCity() {
  constexpr auto Fm = "F2 C3 Ab3 C4 Eb4", Bb = "Bb2 F2 Ab3 D4 F4", Eb = "Eb3 Bb2 G3 Bb3 D4",
                 Ab = "Ab2 Eb3 G3 C4 Eb4", Cm = "C3 G2 Bb3 Eb4 G4";
  return Perform({
      .beatsPerMinute = 92,
      .swing = 0.22f,
      .echo = 0.3f,
      .chords = {Fm, Bb, Eb, Ab, Fm, Bb, Eb, Cm},
      .parts =
          {{Keys, 0.55f,
            ". C5 Eb5 F5 Ab5 - G5 F5 | D5 - - F5 - . . . | . Bb4 D5 Eb5 G5 - F5 Eb5 | C5 - - Eb5 - . . . | "
            ". C5 Eb5 F5 C6 - Bb5 Ab5 | F5 - - Ab5 - . G5 F5 | G5 - - Bb5 - . F5 D5 | Eb5 - - - . . . .",
            0.25f},
           {Keys, 0.17f, "2 - - 2 - - - .", 0.2f},
           {Keys, 0.17f, "3 - - 3 - - - .", 0.2f},
           {Keys, 0.17f, "4 - - 4 - - - .", 0.2f},
           {Bass, 0.5f, "0 - - . . 0 1 ."}},
      .drums = {{Kick(), 0.5f, "x....x..x..o.x.."},
                {Clap(), 0.17f, "..x...x."},
                {Shaker(), 0.08f, "xoxoxoxo"}},
  });
}

// Fsm is F sharp minor, as a C++ name cannot hold a #. Bars with three melody notes place them at
// slots 0, 3 and 6 of eight, and the glass pattern 2 3 4, 2 3 4, 3 4 groups the same way against
// the even kick.
Samples Crystal() {
  constexpr auto D = "D3 A2 D5 F#5 A5", E = "E3 B2 E5 G#5 B5", Fsm = "F#2 C#3 C#5 F#5 A5",
                 A = "A2 E3 C#5 E5 A5";
  return Perform({
      .beatsPerMinute = 124,
      .echo = 0.35f,
      .chords = {D, E, Fsm, A, D, E, A, A},
      .parts = {{Bell, 0.5f,
                 "F#6 - - E6 - - D6 - | E6 - - B5 - - G#5 - | A5 - - C#6 - - F#6 - | E6 - - - - . . . | "
                 "F#6 - - A6 - - F#6 - | G#6 - - E6 - - B5 - | C#6 - - E6 - - B5 - | A5 - - - - . . .",
                 0.6f},
                {Glass, 0.2f, "2 3 4 2 3 4 3 4", 0.3f},
                {Bass, 0.42f, "0 . 0 0 . 0 1 ."}},
      .drums = {{Kick(), 0.42f, "x.x.x.x."}, {Shaker(), 0.1f, ".x.x.x.x"}},
  });
}

}  // namespace

// The position in the list stands for the world, so a new loop must go in at its world's place.
// The crystal song belongs to no world and stays out.
std::vector<engine::AudioClip> WorldLoops() {
  return {{"meadow", Meadow}, {"desert", Desert}, {"snow", Snow},
          {"candy", Candy},   {"jungle", Jungle}, {"dusk city", DuskCity}};
}

engine::AudioClip CrystalLoop() { return {"crystal level", Crystal}; }

}  // namespace dorvane::sounds
