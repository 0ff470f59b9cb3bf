/*
 * Synthesises the sounds of obstacles. Rattle and Boom return unfinished tracks, so a maker can
 * add layers or echo before calling Finish, or finish one and place it as a piece inside another
 * track. The clips reach the game by two ways: some are constants defined here, and the others are
 * written into an InteractiveObstacleSound by SetObstacleClips.
 */
#include "content/sounds/obstacle_sounds.h"

#include "content/sounds/synth.h"
#include "game/obstacles/obstacle_sounds.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

/// The same short piece again and again: rattles, crackles, rotors.
Track Rattle(int count, float gap, const Samples& piece, float fade = 1) {
  Track track;
  for (int i = 0; i < count; ++i) {
    const auto beat = static_cast<float>(i);
    // The sine delays a beat by up to 0.012 s, so the rattle sounds uneven yet is the same each
    // time it is made. Beat 0 falls at 0 with full level; after that the level shrinks by fade per
    // beat, so 12 beats at 0.88 end near 0.25. A fade of 1 keeps it steady, and a count of 0
    // leaves the track empty.
    track.Add(beat * gap + 0.012f * std::abs(std::sin(beat * 2.4f)), piece, std::pow(fade, beat));
  }
  return track;
}

// The bass drops to a third of hertz, 180 to 60, but the noise sweep is the same for any pitch.
Track Boom(float hertz, float seconds) {
  return Track()
      .Add(0, Glide(Bass, hertz, hertz / 3, seconds))
      .Add(0, Noise({.hertz = 900, .toHertz = 150, .seconds = seconds}), 0.7f);
}

Samples MakeButtonPush() {
  return Track().Add(0, Glide(Wood, 500, 260, 0.08f)).Run(0.08f, 0.14f, Bell, "E6 C6", 0.5f, 0.6f).Finish();
}
Samples MakeFireworks() {
  return Boom(150, 0.4f)
      .Add(0.15f, Rattle(12, 0.06f, Noise({.hertz = 4500, .seconds = 0.04f}), 0.88f).Finish(), 0.5f)
      .Finish();
}
Samples MakeWick() {
  // The pieces last longer than the gap between them, 0.08 s against 0.05, so they merge into one
  // hiss.
  return Rattle(14, 0.05f, Noise({.hertz = 5200, .seconds = 0.08f, .focus = 2})).Finish(0.6f);
}
Samples MakeElevatorMove() {
  // The clip opens with 0.8 s of silence, and the bell rings at 2.4 s, just before the glide ends
  // at 2.5.
  return Track().Add(0.8f, Glide(Pad, 130, 230, 1.7f)).Run(2.4f, 0, Bell, "G6", 0.6f, 0.5f).Finish();
}
Samples MakeCannonShot() { return Boom(180, 0.5f).Echo(0.13f, 0.2f).Finish(); }
Samples MakeCauldronDown() { return Rattle(6, 0.11f, Glide(Wood, 190, 120, 0.16f), 0.8f).Finish(0.3f); }
Samples MakePetardFlew() { return Track().Add(0, Glide(Flute, 900, 2100, 0.7f)).Finish(0.5f); }
Samples MakeFallAnvil() { return Boom(120, 0.25f).Run(0, 0, Metal, "F5", 0.8f, 0.8f).Finish(); }
Samples MakeRocketLaunch() {
  return Track()
      .Add(0, Noise({.hertz = 700, .toHertz = 3200, .seconds = 0.9f, .attack = 0.08f, .decay = 2.5f}))
      .Finish();
}

Samples MakePressThud() { return Boom(110, 0.22f).Run(0, 0, Metal, "C3", 0.25f, 0.3f).Finish(); }
Samples MakeHammerSwish() {
  return Track()
      .Add(0, Noise({.hertz = 700, .toHertz = 300, .seconds = 0.4f, .attack = 0.15f, .decay = 3, .focus = 3}))
      .Finish(0.6f);
}
Samples MakeScrewFalling() {
  return Track()
      .Run(0, 0.06f, Metal, "A5 F#5 D5 B4 G4 E4 C4", 0.14f)
      .Add(0.45f, Boom(120, 0.2f).Finish())
      .Finish();
}
Samples MakePlatformBump() {
  return Track().Add(0, Glide(Wood, 220, 150, 0.14f)).Run(0.05f, 0, Bell, "C6", 0.35f, 0.3f).Finish(0.6f);
}
Samples MakeCrumbling() {
  return Rattle(26, 0.1f, Noise({.hertz = 800, .toHertz = 350, .seconds = 0.12f, .focus = 3}), 0.97f)
      .Finish();
}
Samples MakeRotorWhirr() {
  // Here the piece is shorter than the gap, so the beats stay separate, about 13 a second for
  // three seconds.
  return Rattle(40, 0.075f, Noise({.hertz = 420, .seconds = 0.07f, .attack = 0.02f, .focus = 2}), 0.985f)
      .Finish();
}

}  // namespace

constexpr AudioClip PressThud{"press thud", MakePressThud};
constexpr AudioClip HammerSwish{"hammer swish", MakeHammerSwish};
constexpr AudioClip ScrewFalling{"screw falling", MakeScrewFalling};
constexpr AudioClip PlatformBump{"platform bump", MakePlatformBump};
constexpr AudioClip Crumbling{"crumbling", MakeCrumbling};
constexpr AudioClip RotorWhirr{"rotor whirr", MakeRotorWhirr};

// Replaces nine clips of the caller's player and leaves its other members alone. Nothing is
// synthesised by the assignments themselves, as they pass the makers without calling them.
void SetObstacleClips(InteractiveObstacleSound& player) {
  player.buttonPush = {"button push", MakeButtonPush};
  player.fireworks = {"fireworks", MakeFireworks};
  player.wick = {"wick", MakeWick};
  player.elevatorMove = {"elevator move", MakeElevatorMove};
  player.cannonShot = {"cannon shot", MakeCannonShot};
  player.cauldronDown = {"cauldron down", MakeCauldronDown};
  player.petardFlew = {"petard flew", MakePetardFlew};
  player.fallAnvil = {"anvil fall", MakeFallAnvil};
  player.rocketLaunch = {"rocket launch", MakeRocketLaunch};
}

}  // namespace dorvane::sounds
