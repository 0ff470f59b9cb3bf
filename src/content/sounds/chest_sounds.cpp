/*
 * Builds the chest clips from synthesised notes, glides and noise. Each maker layers its pieces on
 * a Track, where the first argument of Add or Run is a start time in seconds, and Finish turns the
 * track into Samples. The clips at the end pair a name with the maker, not with ready samples.
 */
#include "content/sounds/chest_sounds.h"

#include "content/sounds/synth.h"

namespace dorvane::sounds {
namespace {

using namespace synth;

// A click, and the lid rattling ever faster until it gives.
Samples MakeLockTurns() {
  Track track;
  track.Run(0, 0.06f, Metal, "B5 E6", 0.12f, 0.6f);
  float hertz = 260;
  // The gaps shrink from 0.1 s to 0.06 s. hertz is raised by 12% before each use, so the first
  // knock sounds at 291 Hz, not 260, and the last near 458.
  for (const float at : {0.16f, 0.26f, 0.34f, 0.41f, 0.47f})
    track.Add(at, Note(Wood, hertz *= 1.12f, 0.08f), 0.7f);
  return track.Finish(0.6f);
}

Samples MakeLidOpens() {
  return Track()
      .Add(0, Glide(Wood, 170, 420, 0.18f))
      .Add(0, Noise({.hertz = 700, .toHertz = 4500, .seconds = 0.25f, .attack = 0.04f, .focus = 2}), 0.5f)
      .Finish(0.7f);
}

Samples MakeTreasureShines() {
  return Track()
      .Run(0, 0, Keys, "C5 G5 E6", 0.9f, 0.35f)
      .Run(0, 0.05f, Bell, "G5 C6 E6 G6 C7 E7", 0.7f, 0.45f)
      .Echo(0.12f, 0.3f)
      .Finish(0.7f);
}

Samples MakeChestLands() {
  return Track()
      .Add(0, Glide(Bass, 170, 65, 0.26f))
      .Add(0, Noise({.hertz = 800, .toHertz = 300, .seconds = 0.15f}), 0.5f)
      .Run(0.04f, 0.04f, Glass, "E6 B6 G6", 0.18f, 0.15f)
      .Finish();
}

Samples MakeChestPopsUp() { return Track().Add(0, Glide(Marimba, 390, 590, 0.1f)).Finish(0.35f); }

Samples MakeChestRoomOpens() {
  return Track().Run(0, 0.08f, Pluck, "D4 A4 D5 F#5 A5 D6", 0.6f).Echo(0.15f, 0.25f).Finish(0.55f);
}

}  // namespace

const engine::AudioClip LockTurns{"lock turns", MakeLockTurns};
const engine::AudioClip LidOpens{"lid opens", MakeLidOpens};
const engine::AudioClip TreasureShines{"treasure shines", MakeTreasureShines};
const engine::AudioClip ChestLands{"chest lands", MakeChestLands};
const engine::AudioClip ChestPopsUp{"chest pops up", MakeChestPopsUp};
const engine::AudioClip ChestRoomOpens{"chest room opens", MakeChestRoomOpens};

}  // namespace dorvane::sounds
