// The stars that a level earned: how they are kept, and how the win screen shows them.
#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace dorvane {

struct ResultStarsWrapper {
  /// From 0 to 3.
  static int GetResultLevelStars();
  static void SetResultLevelStars(int value);
};

class ResultStarsInfo : public Component {
 public:
  bool StarIsActive() const { return _starIsActive; }
  void SetStarIsActive(bool isActive) { _starIsActive = isActive; }

 private:
  bool _starIsActive = false;
};

/// Needs an audio player on its object.
class ResultStarsSoundController : public Component {
 public:
  void ResultFirstStarSoundPlay() { Play(resultFirstClip); }
  void ResultSecondStarSoundPlay() { Play(secondFirstClip); }
  void ResultThirdStarSoundPlay() { Play(thirdFirstClip); }

  AudioClip resultFirstClip, secondFirstClip, thirdFirstClip;

 private:
  void Play(const AudioClip& clip);
};

/// Lights the stored number of stars when it starts, and brings them in one after the other.
class ResultStarsMonoBehaviour : public Component {
 public:
  static constexpr char StarAnimation[] = "Start";
  static constexpr char ShowGlow[] = "Show";
  static constexpr char GlowIdle[] = "Idle";

  void SetResultStarsView(int value);

  /// Each has an animator, a trail, particles and a ResultStarsInfo.
  Handle<Image> firstStar, secondStar, lastStar;
  Sprite templateActiveStarSprite;
  float starAnimationDelay = 0.3f;
  std::array<Handle<Animator>, 3> starsGlows;

 private:
  void OnStart() override;
  Routine AnimateStars();
  std::array<Handle<Image>, 3> Stars() const { return {firstStar, secondStar, lastStar}; }
};

}  // namespace dorvane
