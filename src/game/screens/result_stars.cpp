/*
 * Keeps a level's star count in the preferences and plays it back when the component starts.
 * OnStart reads the count, SetResultStarsView flags that many stars in their ResultStarsInfo, and
 * AnimateStars brings in the flagged ones. The flags are the only link between the two, so they
 * must be set before the routine reads them.
 */
#include "game/screens/result_stars.h"

#include "engine/audio/audio_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/storage/preferences.h"

namespace dorvane {
namespace {

constexpr char StarsKey[] = "ResultLevelStars";
constexpr int StarCount = 3;
constexpr float TimeBeforeIdle = 1;

}  // namespace

int ResultStarsWrapper::GetResultLevelStars() {
  return Use<Preferences>().GetIntWithin(StarsKey, 0, StarCount, 0);
}

void ResultStarsWrapper::SetResultLevelStars(int value) { Use<Preferences>().SetInt(StarsKey, value); }

void ResultStarsSoundController::Play(const AudioClip& clip) {
  Owner().Require<AudioPlayer>().PlayOneShot(clip);
}

void ResultStarsMonoBehaviour::OnStart() {
  SetResultStarsView(ResultStarsWrapper::GetResultLevelStars());
  StartRoutine(AnimateStars());
}

void ResultStarsMonoBehaviour::SetResultStarsView(int value) {
  // A count above 3 lights nothing, where the loop would otherwise index past the end of Stars().
  if (value > StarCount) return;
  for (int index = 0; index < value; ++index) {
    Image& star = *Stars()[index];
    star.sprite = templateActiveStarSprite;
    star.Owner().Require<TrailRenderer>().SetEnabled(true);
    star.Owner().Require<ParticleSystem>().Play();
    star.Owner().Require<ResultStarsInfo>().SetStarIsActive(true);
  }
}

Routine ResultStarsMonoBehaviour::AnimateStars() {
  using Sounds = ResultStarsSoundController;
  static constexpr std::array PlaySound{&Sounds::ResultFirstStarSoundPlay, &Sounds::ResultSecondStarSoundPlay,
                                        &Sounds::ResultThirdStarSoundPlay};
  int litCount = 0;
  for (int index = 0; index < StarCount; ++index) {
    // Unlit stars use up their delay too, so at 0.3 s the idle phase begins about 1.9 s after the
    // start for any count.
    co_await Seconds(starAnimationDelay);
    const Object& star = Stars()[index]->Owner();
    if (!star.Require<ResultStarsInfo>().StarIsActive()) continue;
    star.Require<Animator>().SetTrigger(StarAnimation);
    starsGlows[index]->SetTrigger(ShowGlow);
    std::invoke(PlaySound[index], Owner().Require<Sounds>());
    // Two lit stars leave 2 here, so only glows 0 and 1 go idle.
    litCount = index + 1;
  }
  co_await Seconds(TimeBeforeIdle);
  for (int index = 0; index < litCount; ++index) {
    starsGlows[index]->Restart();
    starsGlows[index]->SetTrigger(GlowIdle);
  }
}

}  // namespace dorvane
