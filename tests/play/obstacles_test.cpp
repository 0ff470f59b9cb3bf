/*
 * Plays short levels built from named obstacle segments and checks what each obstacle does to the
 * hero, then checks the sounds that obstacles make. In the play tests StartOn lays out the
 * segments, WalkTo and the swings bring the hero to a known spot, and Autoplay must still win from
 * wherever that leaves him, which shows that the obstacle can be passed. The sound tests need no
 * level: one checks the clips themselves, the other listens to the audio system and compares the
 * name and volume of what was started.
 */
#include "content/sounds/obstacle_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/obstacles/enemies.h"
#include "game/obstacles/hostages.h"
#include "game/obstacles/obstacle_sounds.h"
#include "game/obstacles/platforms.h"
#include "support/clean_clip.h"
#include "support/engine_test.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class ObstacleTest : public LevelTest {
 protected:
  // Takes the hero from a failure back into play: the continue button, then the ad, then a wait
  // until he is alive and the fail screen is gone. It waits for the failure itself, so a hero who
  // never fails makes the test fail here.
  void Continue() {
    WaitUntil([] { return Hero().HasFailed(); });
    TapWhenReady("Button_Continue");
    Wait(3.5);
    TapWhenReady("Button_AdClose");
    WaitUntil([] { return !Hero().HasFailed() && !FindObject("FailScreen"); });
  }
  void ContinueAndWin() {
    Continue();
    EXPECT_TRUE(Autoplay().won);
  }
};

TEST_F(ObstacleTest, ThePressCrushesAHeroUnderIt) {
  StartOn("press");
  WalkTo(XOf("press"));
  // The hero only stands there, so the press has to come down on its own within 3 s.
  WaitUntil([] { return Hero().HasFailed(); }, 3);
  EXPECT_EQ(HeroPlace().z, 100);
  ContinueAndWin();
}

TEST_F(ObstacleTest, TheScrewBreaksAShortBladeButFallsWhenItsGearIsHit) {
  // Two screws stand in a row, one for each outcome: the first is hit at its gear, the second
  // breaks the blade.
  StartOn("screw\tscrew");
  WalkTo(XOf("screw") - 20);
  SwingAndLand(40);
  // The swing of 40 began 20 before the screw, so it ends about 20 behind it.
  EXPECT_NEAR(HeroPlace().x, XOf("screw") + 21, 3);
  EXPECT_FALSE(RequireObject("screw").Child("Post").IsActive());

  // The first Post is inactive by now, so the name stands for that of the second screw.
  WalkTo(XOf("Post") - 14);
  Wait(2);
  Swing(15);
  // The broken-off piece of the blade gets this tag, so finding one proves the break, while the
  // Post must still be standing.
  WaitUntil([] { return static_cast<bool>(FindWithTag(tag::GarbageBlade)); });
  EXPECT_EQ(FindWithTag(tag::GarbageBlade)->Name(), "midle");
  EXPECT_TRUE(FindObject("Post"));
  EXPECT_TRUE(Autoplay().won);
}

TEST_F(ObstacleTest, TheFerryCarriesTheHeroAndEveryFallFromItEndsOnTheNearBank) {
  StartOn("ferry");
  const float edge = XOf("ferry");
  WalkTo(edge - 8);
  // Two rounds show that the way back works more than once. The second begins with a continue and
  // checks that the hero is again 8 before the edge, where the first began.
  for (int fall = 0; fall < 2; ++fall) {
    if (fall > 0) Continue();
    EXPECT_NEAR(HeroPlace().x, edge - 8, 1.5f);
    // The platform must first be seen away and then back. With the second wait alone, a platform
    // about to leave would do, and the swing could miss it.
    WaitUntil([&] { return XOf("Platform") > edge + 10; });
    WaitUntil([&] { return XOf("Platform") < edge + 0.6f; });
    SwingAndLand(18);
    const float boarded = HeroPlace().x;
    // Rides out and back again, so that the hero falls from the ferry at the near bank, where the
    // swing of 30 finds no ground.
    WaitUntil([&] { return HeroPlace().x > boarded + 40; });
    WaitUntil([&] { return HeroPlace().x < boarded + 0.5f; });
    SwingAndLand(30);
    ASSERT_TRUE(Hero().HasFailed());
  }
  ContinueAndWin();
}

TEST_F(ObstacleTest, TheElevatorWaitsForItsButtonAndThenLiftsTheHero) {
  StartOn("elevator");
  WalkTo(XOf("elevator") - 10);
  // Five seconds without a touch show that the platform does not start by itself.
  Wait(5);
  EXPECT_EQ(RequireObject("Platform").Position().y, 0);
  SwingAndLand(22);
  WaitUntil([] { return HeroPlace().y > 20; }, 4);
  EXPECT_TRUE(Autoplay().won);
}

TEST_F(ObstacleTest, TheBridgeBearsTheHeroForAMomentOnly) {
  StartOn("bridge");
  WalkTo(XOf("bridge") - 10);
  SwingAndLand(30);
  Wait(1);
  // The hero still stands after one second. The continue that follows then waits for his fall,
  // which comes without another swing.
  EXPECT_GT(HeroPlace().y, 0);
  ContinueAndWin();
}

TEST_F(ObstacleTest, TheRotorFliesTheHeroOverAndOneWhoMissesItCanTryAgain) {
  StartOn("rotor");
  WalkTo(XOf("rotor") - 35);
  // A swing of 55 from 35 before the rotor misses it and ends in a fall. The flight itself is left
  // to Autoplay after the continue.
  SwingAndLand(55);
  ASSERT_TRUE(Hero().HasFailed());
  ContinueAndWin();
}

TEST_F(ObstacleTest, ACutPlungerSetsItsContraptionOff) {
  // An enemy is limp once its first body is no longer kinematic. With no enemies at all this is
  // true as well, so the check before the cut also proves that there is one.
  const auto allLimp = [] {
    return std::ranges::all_of(FindComponents<EnemyKill>(),
                               [](const auto& enemy) { return !enemy->_rigidbodies[0]->IsKinematic(); });
  };
  const std::pair<const char*, std::function<bool()>> cases[] = {
      {"cauldron", [&] { return allLimp() && !FindComponent<SharKiller>(); }},
      {"cannon", allLimp},
      {"anvil", [] { return !FindComponent<EnemyKill>() && RequireObject("Anvil").Position().y < 4; }},
      {"gas", [] { return RequireObject("Gas bottle").LocalScale().x == 0; }},
      {"firework", [] { return RequireObject("Firework").LocalScale().x == 0; }},
  };
  for (const auto& [segment, isDone] : cases) {
    SCOPED_TRACE(segment);
    Relaunch();
    StartOn(segment);
    WalkTo(40);
    Wait(3);
    // Standing near the plunger for 3 s must set nothing off; only the swing may.
    EXPECT_FALSE(isDone());
    SwingAndLand(40);
    WaitUntil(isDone, 6);
    EXPECT_TRUE(Autoplay().won);
  }
}

TEST(ObstacleSounds, NoneClipsOrClicks) {
  using namespace sounds;
  // The component needs no object here, as it only carries the clips that SetObstacleClips fills
  // in.
  InteractiveObstacleSound p;
  SetObstacleClips(p);
  for (const AudioClip& clip :
       {PressThud, HammerSwish, ScrewFalling, PlatformBump, Crumbling, RotorWhirr, p.buttonPush, p.fireworks,
        p.wick, p.elevatorMove, p.cannonShot, p.cauldronDown, p.petardFlew, p.fallAnvil, p.rocketLaunch}) {
    ExpectClean(clip);
  }
}

// Writes down each clip as it starts, with its volume, and TakeHeard empties the list so that each
// check sees only what came since the last one.
class ObstacleSoundsTest : public EngineTest {
 protected:
  ObstacleSoundsTest() {
    Use<Audio>().started.Subscribe(listener, [this](const AudioClip& clip, Playback playback) {
      heard.push_back(fmt::format("{} {}", clip.name, playback.volume));
    });
    sounds::SetObstacleClips(obstacles);
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  // Declared before the player, which is added to it while the members are being initialised.
  Object& controller = Object::Spawn("SoundController").SetTag("SoundController");
  InteractiveObstacleSound& obstacles = controller.Add<InteractiveObstacleSound>();

 private:
  Trackable listener;
  std::vector<std::string> heard;
};

TEST_F(ObstacleSoundsTest, EachPlaysItsOwnClipAtItsVolumeAndTheDelayedOneWaits) {
  using enum InteractiveObstacleSound::Sound;
  const InteractiveObstacleSound& p = obstacles;
  const auto at = [](const AudioClip& clip, float volume = 0.25f) {
    return fmt::format("{} {}", clip.name, volume);
  };
  // Each sound is asked for at 0.5 and heard at 0.25, so the volume given to this form has no
  // effect.
  for (int sound = ButtonPush; sound <= RocketLaunch; ++sound) obstacles.PlaySound(sound, 0.5f);
  EXPECT_THAT(TakeHeard(),
              ElementsAre(at(p.buttonPush), at(p.fireworks), at(p.wick), at(p.elevatorMove), at(p.cannonShot),
                          at(p.cauldronDown), at(p.petardFlew), at(p.fallAnvil), at(p.rocketLaunch)))
      << "the default volume, whatever is asked";
  EXPECT_THROW(obstacles.PlaySound(RocketLaunch + 1, 0.5f), std::out_of_range);

  // The models' animations reach the player through the relays.
  Object& model = Object::Spawn("Model");
  // Nothing here connects the model to the player; the relays find it themselves. Several share a
  // clip: the bottle's sound and the firework's launch are both the rocket's.
  model.Add<GasBottleSound>().PlaySound();
  model.Require<GasBottleSound>().PlayShot();
  auto& firework = model.Add<FireWorkSound>();
  firework.PlayWick();
  firework.PlayFireworks();
  firework.PlayFireworksStartFlew();
  firework.PlayFireworksLaunch();
  model.Add<CanonShotSound>().PlaySound();
  EXPECT_THAT(TakeHeard(), ElementsAre(at(p.rocketLaunch), at(p.cannonShot), at(p.wick), at(p.fireworks),
                                       at(p.petardFlew), at(p.rocketLaunch), at(p.cannonShot)));

  // A delay must be greater than zero; zero itself is refused, too.
  for (const float refused : {0.0f, -1.0f})
    EXPECT_THAT([&] { obstacles.PlaySound(CauldronDown, 1, refused); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("delay")));
  // With a delay of 0.5 s nothing may be heard after 0.4 s, and the clip must have started by 0.6
  // s. Unlike the form without a delay, this one keeps the volume it is given.
  obstacles.PlaySound(CauldronDown, 1, 0.5f);
  RunSeconds(0.4);
  EXPECT_THAT(TakeHeard(), testing::IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(TakeHeard(), ElementsAre(at(p.cauldronDown, 1))) << "at the volume asked";

  auto& hostages = controller.Add<HostagesSoundController>();
  // The two clips are borrowed from the obstacles just to have different names.
  hostages.cageOpened = p.wick;
  hostages.hostageRelease = p.fireworks;
  hostages.PlaySound(HostagesSoundController::Release, 0.5f);
  hostages.PlaySound(HostagesSoundController::CageOpened, 0.7f);
  EXPECT_THAT(TakeHeard(), ElementsAre(at(p.fireworks, 0.5f), at(p.wick, 0.7f)));
}

}  // namespace
}  // namespace dorvane
