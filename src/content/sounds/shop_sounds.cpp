/*
 * Builds the shops' short clips as recipes: each pairs a name with a captureless lambda that lays
 * notes, glides and noise on a Track and ends with Finish, which sets the peak. Nothing is
 * synthesised where a clip is defined, only when its recipe is called. The header has to be
 * included, since its extern declarations give these constexpr objects external linkage.
 */
#include "content/sounds/shop_sounds.h"

#include "content/sounds/synth.h"

namespace dorvane::sounds {

using namespace synth;
using engine::AudioClip;

constexpr AudioClip ShelfTurned{
    "shelf turned", [] {
      return Track()
          .Add(0, Noise({.hertz = 900, .toHertz = 2600, .seconds = 0.14f, .attack = 0.03f}), 0.6f)
          .Add(0.06f, Glide(Wood, 420, 560, 0.1f))
          .Finish(0.4f);
    }};

constexpr AudioClip ProductUnlocked{"product unlocked", [] {
                                      // Nine knocks start 0.1 s apart, the last at 0.8 s and over
                                      // by 0.9 s, so the bells at 1 s follow a short pause.
                                      return Track()
                                          .Run(0, 0.1f, Wood, "C4 D4 E4 F4 G4 A4 B4 C5 D5", 0.1f, 0.6f)
                                          .Run(1, 0.06f, Bell, "E5 G5 C6 E6", 0.7f, 0.6f)
                                          .Finish(0.5f);
                                    }};

constexpr AudioClip PutOn{"put on", [] { return Track().Add(0, Glide(Toy, 330, 700, 0.16f)).Finish(0.4f); }};

constexpr AudioClip ExclusivePutOn{"exclusive put on", [] {
                                     return Track()
                                         .Add(0, Glide(Toy, 330, 700, 0.16f))
                                         .Run(0.1f, 0.05f, Glass, "A5 C#6 E6 A6", 0.5f, 0.5f)
                                         .Finish(0.45f);
                                   }};

constexpr AudioClip BladeWon{
    "blade won", [] {
      return Track()
          .Add(0, Noise({.hertz = 2500, .toHertz = 7000, .seconds = 0.3f, .attack = 0.08f, .focus = 4}), 0.5f)
          .Add(0.16f, Note(Metal, 1320, 0.6f), 0.3f)
          .Run(0.2f, 0.09f, Horn, "D5 F#5 A5 D6", 0.4f, 0.5f)
          .Finish(0.5f);
    }};

constexpr AudioClip CaseOpens{"case opens", [] {
                                // The knocks end at 0.42 + 0.12 = 0.54 s and the glide at 0.62 +
                                // 0.25 = 0.87 s, so the three parts never overlap.
                                return Track()
                                    .Run(0, 0.14f, Wood, "A3 C4 A3 E4", 0.12f)
                                    .Add(0.62f, Glide(Wood, 200, 480, 0.25f))
                                    .Run(0.9f, 0.06f, Glass, "E6 G#6 B6", 0.5f, 0.4f)
                                    .Finish(0.5f);
                              }};

}  // namespace dorvane::sounds
