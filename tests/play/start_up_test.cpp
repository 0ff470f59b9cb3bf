/*
 * Checks a launch from its first frames to the running level: how long the loading bar takes,
 * which scenes and sounds follow, and which remote values the game ends up with. The network, the
 * server or the service conditions are arranged around Relaunch, and the values are read once the
 * bar is full.
 */
#include "content/scenes/scenes.h"
#include "engine/scene/scenes.h"
#include "game/config/remote_config_factory.h"
#include "game/sound/background_music.h"
#include "game/startup/fake_loading.h"
#include "services/conditions.h"
#include "support/game_test.h"
#include "support/hearing.h"
#include "support/loopback_server.h"

namespace dorvane {
namespace {

using services::Condition;
using services::LoopbackServer;

class LaunchTest : public GameTest {
 protected:
  /// Returns the seconds from the launch until the loading bar is full.
  double WaitForFullBar() {
    // The bar may not exist in the first frames, so it is looked up afresh at every poll.
    WaitUntil([] {
      const auto bar = FindComponent<FakeLoading>();
      return bar && bar->progressBar->Value() == 1;
    });
    return Use<Clock>().RealTime();
  }

  void RelaunchFrom(const std::string& address) {
    // Written before Relaunch, so that the new launch finds the address; the variable follows
    // before any time has passed.
    folder.Write("settings.json", Json(Json::Fields{{"remote_config", address}}).Dump());
    Relaunch();
    Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  }

  int ShopStartLevelAfterLoading() {
    WaitForFullBar();
    return QuillmarRemoteConfigFactory::Create()->ShopStartLevel();
  }
};

TEST_F(LaunchTest, WithNoSettingsAndNoNetworkTheLevelFollowsTheBarAtOnce) {
  Use<Device>().SetOnline(false);
  // Between 1 and 1.5 seconds: offline, the bar must not be held up for an answer.
  EXPECT_NEAR(WaitForFullBar(), 1.25, 0.25);
  WaitUntil([] { return !FindWithTag("LoadingCanvas"); }, 0.5);
  EXPECT_EQ(Use<Scenes>().Active().Name(), content::LevelSceneName);
  EXPECT_TRUE(Use<Scenes>().Find("ScreenScene"));
}

TEST_F(LaunchTest, TheFirstFrameAsksForSixtyDrawsASecond) {
  // Starts from another rate, so that the 60 can only come from the game itself.
  Use<Device>().SetTargetFrameRate(24);
  Wait(0.1);
  EXPECT_EQ(Use<Device>().TargetFrameRate(), 60);
}

TEST_F(LaunchTest, TheLevelIsHeardUnlessSoundIsOff) {
  options.audio = AudioMode::Loopback;
  for (const bool soundOn : {true, false}) {
    RelaunchWithRemote(R"({"bg_music_loop_enabled": true})");
    Prefs().SetInt("SettingsSound", soundOn);
    Wait(3);
    EXPECT_EQ(Peak(Use<Audio>().TakeHeard()) > 0, soundOn);
    Hold(0.6);
    Wait(3);
    EXPECT_EQ(Peak(Use<Audio>().TakeHeard()) > 0, soundOn);
  }
}

TEST_F(LaunchTest, TheMusicRestsWhileTheGameIsPaused) {
  options.audio = AudioMode::Loopback;
  RelaunchWithRemote(R"({"bg_music_loop_enabled": true})");
  Wait(3);
  Hold(0.6);
  const auto musicPlays = [] {
    return FindComponent<BackGroundSound>()->Owner().Require<AudioPlayer>().IsPlaying();
  };
  EXPECT_TRUE(musicPlays());
  TapWhenReady("Button_Pause");
  Wait(1);
  EXPECT_FALSE(musicPlays());
  // Thrown away, so that the peak below covers the paused second alone. The peak is needed too, as
  // IsPlaying does not prove that nothing is heard.
  Use<Audio>().TakeHeard();
  Wait(1);
  EXPECT_EQ(Peak(Use<Audio>().TakeHeard()), 0);
  TapWhenReady("Button_Continue");
  Wait(1);
  EXPECT_TRUE(musicPlays());
}

TEST_F(LaunchTest, ADistributionBuildKeepsTheValuesOfItsServerAndOutlastsItsFaults) {
  constexpr int Default = 12, Remote = 40;
  // The first fault carries a well-formed value, 1, under status 500, so code that ignored the
  // status would be caught. Two others arrive as good answers whose body is not JSON or is an
  // array in place of an object.
  const std::deque faults{LoopbackServer::Status(500, R"({"shop_start_level": 1})"),
                          LoopbackServer::Rubbish(), LoopbackServer::Ok("<html>"), LoopbackServer::Ok("[1]"),
                          LoopbackServer::HangUp()};
  // Launches once against each fault. The last address is kept after its server has gone out of
  // scope, so one more launch finds nobody there.
  const auto expectThroughFaults = [&](int value) {
    std::string address;
    for (const auto& fault : faults) {
      const LoopbackServer server({fault});
      RelaunchFrom(address = server.Address());
      EXPECT_EQ(ShopStartLevelAfterLoading(), value) << fault.bytes;
      EXPECT_EQ(server.Requests().size(), 1);
    }
    RelaunchFrom(address);
    EXPECT_EQ(ShopStartLevelAfterLoading(), value) << "the server is down";
  };

  // With no good answer yet the default 12 must stand; after one good answer the same faults must
  // not shake off the 40.
  expectThroughFaults(Default);
  const LoopbackServer server({LoopbackServer::Ok(R"({"shop_start_level": 40})")});
  RelaunchFrom(server.Address() + "/values.json");
  EXPECT_EQ(ShopStartLevelAfterLoading(), Remote);
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/values.json"));
  expectThroughFaults(Remote);
}

TEST_F(LaunchTest, AFailedOrSilentDependencyCheckLeavesTheDefaults) {
  RelaunchWithRemote(R"({"shop_start_level": 40})");
  EXPECT_EQ(ShopStartLevelAfterLoading(), 40);

  // A failing check costs the bar no time, while a silent one is given up after five seconds more.
  // The 40 of the launch above must not show in either.
  for (const auto& [condition, seconds] : {std::pair{Condition::Failing, 1.25}, {Condition::Silent, 6.25}}) {
    Relaunch();
    Use<services::Conditions>().Set(services::Service::Platform, condition);
    EXPECT_NEAR(WaitForFullBar(), seconds, 0.25);
    EXPECT_EQ(QuillmarRemoteConfigFactory::Create()->ShopStartLevel(), 12);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Could not resolve all")));
  }
}

}  // namespace
}  // namespace dorvane
