/*
 * Synthesises the sounds of the finishes, one maker to a clip. Whoosh and Thump return bare
 * pieces, which the makers place on a Track beside notes and noise of their own before finishing
 * it. Start times are in seconds from the start of the clip, so a later layer has to be moved by
 * hand when an earlier one changes length.
 */
#include "content/sounds/finish_sounds.h"

#include "content/sounds/synth.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

// The swell takes a quarter of the length, so a whoosh keeps its shape at any duration: 0.9 s
// rises for 0.225 s.
Samples Whoosh(float from, float to, float seconds) {
  return Noise(
      {.hertz = from, .toHertz = to, .seconds = seconds, .attack = seconds / 4, .decay = 2.5f, .focus = 3});
}

// hertz is the starting pitch, and the thump drops to 40% of it: 220 ends at 88 Hz.
Samples Thump(float hertz, float seconds) { return Glide(Bass, hertz, hertz * 0.4f, seconds); }

Samples MakeAimStop() { return Track().Run(0, 0.05f, Marimba, "E5 B5", 0.2f).Finish(0.6f); }

Samples MakeHop() { return Track().Add(0, Glide(Toy, 280, 700, 0.24f)).Finish(0.45f); }

Samples MakeFling() {
  return Track()
      .Add(0, Glide(Pluck, 110, 240, 0.35f))
      .Add(0.02f, Whoosh(500, 3200, 0.9f), 0.7f)
      .Add(0.1f, Glide(Flute, 500, 1300, 0.7f), 0.2f)
      .Finish();
}

Samples MakePrizePassed() { return Track().Run(0, 0.05f, Bell, "D6 A6", 0.35f).Finish(0.55f); }

// The glass notes start at 0.15 s, just before the wooden glide ends at 0.16, so no gap opens
// between them.
Samples MakeChestBursts() {
  return Track()
      .Add(0, Glide(Wood, 170, 340, 0.16f))
      .Run(0.15f, 0.05f, Glass, "C6 E6 G6 C7 E7 G7", 0.45f, 0.5f)
      .Echo(0.12f, 0.25f)
      .Finish(0.75f);
}

Samples MakeMalletStrike() {
  return Track()
      .Add(0, Thump(220, 0.3f))
      .Add(0, Note(Wood, 330, 0.15f), 0.8f)
      .Add(0.08f, Glide(Flute, 330, 1200, 1.1f), 0.3f)
      .Finish();
}

Samples MakeSplash() {
  Track track;
  track.Add(0, Noise({.hertz = 2400, .toHertz = 700, .seconds = 0.55f, .attack = 0.02f}));
  float at = 0;
  // at moves on before it is used, so the drops fall at 0.07, 0.14, 0.21 and 0.28 s, after the
  // splash has begun. Each one rises to 2.2 times its pitch, 260 Hz to 572.
  for (const float hertz : {260.f, 420.f, 340.f, 520.f})
    track.Add(at += 0.07f, Glide(Pure, hertz, hertz * 2.2f, 0.1f), 0.5f);
  return track.Finish(0.7f);
}

Samples MakeLiftOff() {
  return Track()
      .Add(0, Thump(150, 0.5f))
      .Add(0, Noise({.hertz = 280, .toHertz = 1500, .seconds = 2.2f, .attack = 0.05f, .decay = 2}), 0.9f)
      .Add(0.1f, Glide(Horn, 110, 440, 1.8f), 0.12f)
      .Finish();
}

Samples MakeParachuteOpens() {
  return Track().Add(0, Whoosh(1400, 400, 0.25f)).Add(0.1f, Glide(Pure, 190, 380, 0.2f), 0.8f).Finish(0.6f);
}

Samples MakeWinch() {
  constexpr int Clicks = 12;
  Track track;
  track.Add(0, Note(Metal, 330, 0.25f), 0.7f);
  // Counting from 1 leaves time 0 to the metal note. The clicks climb from 510 to 840 Hz, the last
  // at 0.9 s.
  for (int click = 1; click <= Clicks; ++click)
    track.Add(0.075f * click, Note(Wood, 480 + 30.f * click, 0.05f));
  return track.Finish(0.55f);
}

Samples MakeLongFall() {
  return Track()
      .Add(0, Glide(Flute, 1250, 330, 1.9f), 0.6f)
      .Add(0, Whoosh(1800, 500, 2.1f), 0.5f)
      .Finish(0.45f);
}

Samples MakeGloveSwish() {
  return Track().Add(0, Whoosh(600, 1700, 0.16f)).Add(0.05f, Glide(Toy, 150, 230, 0.18f), 0.3f).Finish(0.3f);
}

// The three rings start at 0.25 s, once the thump of 0.22 s is over.
Samples MakeKnockOut() {
  return Track()
      .Add(0, Thump(240, 0.22f))
      .Add(0, Noise({.hertz = 1300, .toHertz = 400, .seconds = 0.12f}), 0.8f)
      .Run(0.25f, 0.16f, Metal, "A5 A5 A5", 0.5f, 0.3f)
      .Finish();
}

Samples MakeDrumBeat() {
  constexpr int Roll = 8;
  Track track;
  track.Add(0, Thump(150, 0.6f));
  for (int tap = 0; tap < Roll; ++tap) {
    // The roll swells from level 0.2 to 0.48 while its taps run from 0.3 to 0.72 s. The closing
    // hit at 0.8 comes about one tap later, so a change to Roll or to the spacing needs that time
    // moved too.
    track.Add(0.3f + 0.06f * tap, Noise({.hertz = 1900, .seconds = 0.07f}), 0.2f + 0.04f * tap);
  }
  return track.Add(0.8f, Thump(170, 0.4f), 0.8f)
      .Add(0.8f, Noise({.hertz = 6000, .seconds = 0.9f}), 0.4f)
      .Finish();
}

Samples MakeCabinCrash() {
  return Track()
      .Add(0, Noise({.hertz = 1600, .toHertz = 500, .seconds = 0.3f}))
      .Run(0, 0.045f, Wood, "A4 D4 F5 C4 G4 E5", 0.12f, 0.7f)
      .Run(0.2f, 0.05f, Glass, "G6 C7 E7", 0.4f, 0.3f)
      .Finish();
}

Samples MakeBallKick() {
  return Track().Add(0, Glide(Wood, 210, 110, 0.16f)).Add(0.03f, Whoosh(700, 1800, 0.5f), 0.4f).Finish();
}

// The second glide runs slightly sharp of the first, by 7 Hz at the start and 20 at the end, so
// the pair shimmers faster as it climbs.
Samples MakeWheelPull() {
  return Track().Add(0, Glide(Keys, 220, 880, 0.6f)).Add(0, Glide(Keys, 227, 900, 0.6f), 0.7f).Finish(0.5f);
}

}  // namespace

constexpr AudioClip AimStop{"aim stop", MakeAimStop};
constexpr AudioClip Hop{"hop", MakeHop};
constexpr AudioClip Fling{"fling", MakeFling};
constexpr AudioClip PrizePassed{"prize passed", MakePrizePassed};
constexpr AudioClip ChestBursts{"chest bursts", MakeChestBursts};
constexpr AudioClip MalletStrike{"mallet strike", MakeMalletStrike};
constexpr AudioClip Splash{"splash", MakeSplash};
constexpr AudioClip LiftOff{"lift off", MakeLiftOff};
constexpr AudioClip ParachuteOpens{"parachute opens", MakeParachuteOpens};
constexpr AudioClip Winch{"winch", MakeWinch};
constexpr AudioClip LongFall{"long fall", MakeLongFall};
constexpr AudioClip GloveSwish{"glove swish", MakeGloveSwish};
constexpr AudioClip KnockOut{"knock out", MakeKnockOut};
constexpr AudioClip DrumBeat{"drum beat", MakeDrumBeat};
constexpr AudioClip CabinCrash{"cabin crash", MakeCabinCrash};
constexpr AudioClip BallKick{"ball kick", MakeBallKick};
constexpr AudioClip WheelPull{"wheel pull", MakeWheelPull};

}  // namespace dorvane::sounds
