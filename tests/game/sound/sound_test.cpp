/*
 * Launches the sound objects with chosen remote values and judges them by what reaches the player:
 * the names of clips as they start, the peak of the loopback audio, and the device's haptic
 * history. Remote values are fixed at launch, so a test that needs others launches with them. A
 * stored setting can outlast a launch.
 */
#include "content/sounds/effects.h"
#include "content/sounds/sound_objects.h"
#include "engine/storage/preferences.h"
#include "game/sound/asmr_controller.h"
#include "game/sound/background_music.h"
#include "game/sound/sound_controller.h"
#include "game/sound/sound_players.h"
#include "support/hearing.h"
#include "support/remote_config_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class SoundTest : public RemoteConfigTest, public Trackable {
 protected:
  // Audio is installed and subscribed to before the scene loads, so that a clip started by a
  // waking object is recorded too. The list of played clips is not cleared here; a test that
  // launches twice clears it itself.
  void LaunchWithSounds(std::string_view remoteValues = "{}") {
    LaunchWithValues(remoteValues);
    runtime->Install<Audio>(AudioMode::Loopback)
        .started.Subscribe(*this, [this](const AudioClip& clip, Playback) { played.push_back(clip.name); });
    Use<Scenes>().Register("sounds", [](Scene& scene) {
      content::AddSoundObjects(scene);
      scene.AddRoot("Listener").Add<AudioListenerController>();
      scene.AddRoot("Settings").Add<BaseGameWrapper>();
    });
    Use<Scenes>().Load("sounds", LoadMode::Additive);
    RunFrames(2);
  }

  template <class T>
  static T& The() {
    return *FindComponent<T>();
  }
  static Haptics::History Felt() { return Use<Device>().GetHaptics().Played(); }
  float Listen() {
    // Throws away what was heard earlier, so that the peak covers just the next 0.3 seconds.
    Use<Audio>().TakeHeard();
    RunSeconds(0.3);
    return Peak(Use<Audio>().TakeHeard());
  }

  // These are views, so the names they point to must outlive the list.
  std::vector<std::string_view> played;
};

TEST_F(SoundTest, SoundIsHeardUntilTheSettingSilencesItAndThatLasts) {
  LaunchWithSounds();
  EXPECT_EQ(Listen(), 0);
  The<SoundController>().PlayLevelFinishedSound();
  EXPECT_GT(Listen(), 0.02f);

  The<BaseGameWrapper>().SetSoundSettings(false);
  RunFrames(2);
  EXPECT_EQ(Listen(), 0) << "what was already playing";

  // The second launch never touches the setting, so the silence after it comes from the stored
  // value.
  LaunchWithSounds();
  played.clear();
  The<SoundController>().CrystalSound(true);
  The<ASMRController>().PlayCutSound();
  CrystalSoundController::Instance->PlaySound(CrystalSoundController::Fly, 0.5f);
  EXPECT_THAT(played, ElementsAre("diamond flight")) << "only the listener mutes a feature's own player";
  EXPECT_EQ(Listen(), 0);
  EXPECT_EQ(Felt().selections, 1);

  The<BaseGameWrapper>().SetSoundSettings(true);
  The<SoundController>().ButtonClick();
  EXPECT_GT(Listen(), 0.02f);
}

TEST_F(SoundTest, ThePoolGrowsToTheSoundsThatOverlap) {
  LaunchWithSounds();
  for (int round = 0; round < 2; ++round) {
    for (int click = 0; click < 3; ++click) The<SoundController>().ButtonClick();
    // Three clicks in one frame overlap and need three players. Half a second later the same three
    // are free again, so the second round adds none.
    EXPECT_EQ(The<SoundController>().Owner().GetAll<AudioPlayer>().size(), 3);
    RunSeconds(0.5);
  }
}

TEST_F(SoundTest, MusicNeedsItsRemoteSwitch) {
  LaunchWithSounds();
  The<LoopEnable>().TurnLoop(true);
  // Twenty frames is well past the delay of a music request, so an empty list means that the
  // request was refused and not just late.
  RunFrames(20);
  EXPECT_THAT(played, ElementsAre());
}

TEST_F(SoundTest, MusicFollowsItsRequestsTenFramesLater) {
  LaunchWithSounds(R"({"bg_music_loop_enabled": true})");
  The<BackGroundSound>().loops = {sounds::Key, sounds::Cut};
  The<BackGroundSound>().crystaslLoop = sounds::DiamondTick;
  // Loops count from zero, so 1 is the second entry, "cut". It starts on the eleventh frame after
  // the request: nothing after ten, the clip after one more.
  The<LoopEnable>().ChangeLoop(1);
  RunFrames(10);
  EXPECT_THAT(played, ElementsAre());
  RunFrames(1);
  EXPECT_THAT(played, ElementsAre("cut"));
  RunSeconds(1);
  EXPECT_GT(Listen(), 0.02f) << "it loops";

  The<LoopEnable>().SetCrystalLoop();
  RunFrames(11);
  // The crystal loop is kept as -1, which no entry of the list can have.
  EXPECT_EQ(Use<Preferences>().GetInt("Loop"), -1);
  // The list has two entries, so index 2 is just past its end and falls back to "key".
  Use<Preferences>().SetInt("Loop", 2);
  The<LoopEnable>().PlayLoopWithSoundSettings();
  RunFrames(11);
  EXPECT_THAT(played, ElementsAre("cut", "diamond tick", "key")) << "a loop past the list is the first";

  The<LoopEnable>().TurnLoop(false);
  RunFrames(13);
  EXPECT_EQ(Listen(), 0);
}

TEST_F(SoundTest, CutsAndTicksShareACoolDownThatTapsDoNot) {
  LaunchWithSounds();
  auto& feel = The<ASMRController>();
  feel.PlayCutSound();
  // One frame after the cut the tick is still swallowed; after a second frame it plays.
  RunFrames(1);
  feel.SetCristallsEffects();
  EXPECT_THAT(played, ElementsAre("cut"));
  RunFrames(1);
  feel.SetCristallsEffects();
  EXPECT_THAT(played, ElementsAre("cut", "diamond tick"));
  EXPECT_EQ(Felt().selections, 1);
}

TEST_F(SoundTest, TheBuzzTapsEveryFewFramesUntilItIsStopped) {
  // A skip of 3 gives a tap on every third frame, 12 / 3 = 4. Zero and negative values must
  // neither divide by zero nor stop the taps: they give one in each frame.
  for (const auto& [skip, taps] : {std::pair{3, 4}, {0, 12}, {-5, 12}}) {
    LaunchWithSounds(fmt::format(R"({{"haptic_frames_skip": {}}})", skip));
    for (int frame = 0; frame < 12; ++frame) {
      The<ASMRController>().PlayContinuousHaptic();
      RunFrames(1);
    }
    The<ASMRController>().StopContinuousHaptic();
    The<BaseGameWrapper>().SetHapticSettings(false);
    // With haptics off this request must add no taps, which is why the count is read only after
    // six more frames.
    The<ASMRController>().PlayContinuousHaptic();
    RunFrames(6);
    EXPECT_EQ(Felt().lightImpacts, taps) << skip;
    // Turned back on so that the next round does not depend on whether the setting was stored.
    The<BaseGameWrapper>().SetHapticSettings(true);
  }
}

TEST_F(SoundTest, AnEligibleDeviceGetsOneConstantEffectForEachRunOfCuts) {
  class OnEligibleDevice : public ASMRController {
    bool DeviceHasContinuousHaptic() const override { return true; }
  };
  LaunchWithSounds(R"({"continuous_haptic_intensity": 0.5})");
  auto& feel = Object::Spawn("Feel").Add<OnEligibleDevice>();
  RunFrames(1);
  for (int run = 1; run <= 20; ++run) {
    // No frames run between the calls, so it is the stop, not elapsed time, that lets the next run
    // begin a new effect. Three cuts give one effect and one stop.
    for (int cut = 0; cut < 3; ++cut) feel.PlayContinuousHaptic();
    feel.StopContinuousHaptic();
    ASSERT_EQ(Felt().constantEffects, run);
    ASSERT_EQ(Felt().stops, run);
  }
  // The first value is the remote intensity.
  EXPECT_THAT(Felt().lastConstant, testing::FieldsAre(0.5f, 0.16f, 20));
  EXPECT_EQ(Felt().lightImpacts, 0);
}

}  // namespace
}  // namespace dorvane
