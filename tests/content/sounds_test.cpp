/*
 * Checks the game's sounds for clicks, after one test has shown on a note, first whole and then
 * cut off, that FindClick() tells the two apart. Single effects go through ExpectClean() as they
 * are, and the music goes through it as loops.
 */
#include "content/sounds/chest_sounds.h"
#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "content/sounds/shop_sounds.h"
#include "content/sounds/stars.h"
#include "content/sounds/synth.h"
#include "support/clean_clip.h"

namespace dorvane::sounds {
namespace {

using namespace engine;

TEST(Sounds, ANoteHasItsPitchAndACutOffNoteIsFoundToClick) {
  Samples note = synth::Note(synth::Pure, synth::Hertz("Bb3"), 1);
  int waves = 0;
  // Counts the rises through zero, one for each wave. The B flat below middle C is about 233.08
  // Hz, so one second holds 233 of them, give or take one at the ends.
  for (size_t i = 1; i < note.size(); ++i) waves += note[i - 1] < 0 && note[i] >= 0;
  EXPECT_NEAR(waves, 233, 1);

  EXPECT_EQ(FindClick(note), -1);
  // Silences the note from its highest sample in the second half, so that it drops to zero from a
  // peak. A cut where the wave crosses zero would leave hardly any jump to find.
  std::fill(std::max_element(note.begin() + SampleRate / 2, note.end()), note.end(), 0.0f);
  EXPECT_NE(FindClick(note), -1);
}

TEST(Sounds, NoEffectClipsOrClicks) {
  for (const AudioClip& clip : {ButtonClick, Cut, DriveIn, BladeBreak, FinishLanding, LevelWon, LevelLost,
                                BackInGame, Key, CageOpening, HostageCheer, DiamondChime, DiamondTick,
                                DiamondsScatter, DiamondFlight, Countdown, StarReached}) {
    ExpectClean(clip);
  }
  for (const AudioClip& clip : {ShelfTurned, ProductUnlocked, PutOn, ExclusivePutOn, BladeWon, CaseOpens})
    ExpectClean(clip);
  for (const AudioClip& clip :
       {LockTurns, LidOpens, TreasureShines, ChestLands, ChestPopsUp, ChestRoomOpens}) {
    ExpectClean(clip);
  }
  for (const AudioClip& clip : Landings) ExpectClean(clip);
  for (const AudioClip& clip : ResultStars) ExpectClean(clip);
  for (const AudioClip& clip : DiamondPickUps) ExpectClean(clip);
}

TEST(Sounds, TheMusicLoopsWithoutAClick) {
  for (const AudioClip& loop : WorldLoops()) ExpectClean(loop, true);
  ExpectClean(CrystalLoop(), true);
}

}  // namespace
}  // namespace dorvane::sounds
