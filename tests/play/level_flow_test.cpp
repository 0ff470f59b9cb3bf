/*
 * Plays short levels made of named road pieces and checks what comes of a fall, a hammer, a cage,
 * loose diamonds and a crystal finish. Most tests start on a chosen road, walk the hero to a set
 * place and swing by a set length. The outcome is then read from the hero, the shown interface,
 * the events, the missions or the preferences.
 */
#include "support/level_test.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/cutting/crystals.h"
#include "game/cutting/diamond.h"
#include "game/hero/puppet.h"
#include "game/levels/map_builder.h"
#include "game/missions/missions_container.h"
#include "game/obstacles/hostages.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST_F(LevelTest, AFallFailsTheLevelAndAContinuePutsTheHeroBackToPlayOn) {
  StartOn("fish");
  WalkTo(50);
  // Where the swing begins, and so where the continue has to put him back.
  const Vec3 edge = HeroPlace();
  SwingAndLand(20);
  ASSERT_TRUE(Hero().HasFailed());

  TapWhenReady("Button_Continue");
  Wait(3.5);
  TapWhenReady("Button_AdClose");
  WaitUntil([] { return !Hero().HasFailed(); });
  EXPECT_LT(Distance(HeroPlace(), edge), 0.1f);
  EXPECT_TRUE(Autoplay().won);
}

TEST_F(LevelTest, TheHammerFailsTheLevelOnceAndPlayCanGoOn) {
  StartOn("hammer");
  WalkTo(XOf("hammer"));
  WaitUntil([] { return Hero().HasFailed(); });
  // He stays by the hammer for two more seconds, so that a second blow would show as a second
  // event.
  Wait(2);
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Level Failed")).Times(1));

  Hero().ReturnGame(false);
  WaitUntilSettled();
  EXPECT_EQ(HeroPlace().z, 0);
  EXPECT_FALSE(Hero()._isGrowing);
}

TEST_F(LevelTest, CuttingThePadlockFreesTheHostage) {
  StartOn("cage");
  const Puppet& puppet = *FindComponent<HostageMono>()->Owner().GetInChildren<Puppet>();
  // Taken by its position in the day's list, so the assertion below makes sure that it is the
  // mission for rescues.
  const Mission& rescues =
      MissionsContainerMono::MissionsForDayContainerInstance->Today().MissionsList().at(2);
  ASSERT_EQ(rescues.CurrencyId(), HostagesSaved);
  const auto& sounds = *FindComponent<HostagesSoundController>();
  std::vector<std::string_view> heard;
  // Declared after the list that the callback fills, so it goes first and no clip is added to a
  // list that is gone.
  const Trackable listener;
  Use<Audio>().started.Subscribe(listener,
                                 [&](const AudioClip& clip, Playback) { heard.push_back(clip.name); });

  WalkTo(45);
  EXPECT_EQ(puppet.mood, Mood::Sad);
  EXPECT_FALSE(IsShown("Notes/Rescued"));
  SwingAndLand(45);
  Wait(1);
  EXPECT_NE(puppet.mood, Mood::Sad);
  EXPECT_TRUE(IsShown("Rescued"));
  EXPECT_EQ(rescues.CurrentValue(), 1);
  // Drops all other sounds but keeps the order, as the cage has to be heard before the release.
  std::erase_if(heard, [&](std::string_view name) {
    return name != sounds.cageOpened.name && name != sounds.hostageRelease.name;
  });
  EXPECT_THAT(heard, testing::ElementsAre(sounds.cageOpened.name, sounds.hostageRelease.name));
}

TEST_F(LevelTest, EachLooseDiamondCountsOnceAndTheDiceDrops) {
  StartOn("big\tdice");
  WalkTo(45);
  SwingAndLand(45);
  Wait(3);
  EXPECT_EQ(LevelDiamonds(), 1 + BigCrystal::CountLittleDiamonds);

  SwingAndLand(55);
  Wait(3);
  EXPECT_EQ(LevelDiamonds(), 1 + BigCrystal::CountLittleDiamonds + 4 + 5);
  for (const auto& dice : FindComponents<Dice>()) EXPECT_LT(dice->Owner().Position().y, 4);
}

TEST_F(LevelTest, ALevelStartsWithNoStars) {
  // Starts from 3, so that the 0 below can only come from the start of the level.
  Prefs().SetInt("ResultLevelStars", 3);
  StartLevel(1);
  EXPECT_EQ(Prefs().GetInt("ResultLevelStars"), 0);
}

TEST_F(LevelTest, ACrystalLevelPastTheLastCompositionHasADiamondOnEveryRetry) {
  StartLevel(700);
  // Six loads in a row, so that a layout which lacks the diamond only now and then is caught too.
  for (int retry = 0; retry < 6; ++retry, Reload()) {
    EXPECT_EQ(FindComponent<MapBuilder>()->FinishBlock->Owner().Name(), "Finish-crystal");
    EXPECT_TRUE(FindWithTag(tag::Diamond));
  }
}

}  // namespace
}  // namespace dorvane
