/*
 * Plays a tone in the silent, loopback and speaker modes and checks how long players count as
 * playing and, in loopback, which samples come out. Tests that need a certain mode install Audio
 * before they make their players. Listen() is used once a sound has been started or changed, and
 * measures a stretch in which its volume is steady.
 */
#include "engine/audio/audio_player.h"
#include "engine/device/device.h"
#include "support/engine_test.h"
#include "support/hearing.h"

namespace engine {
namespace {

// Shows when the clip's samples are made and how often, and is set back to 0 for each mode.
int tonesMade = 0;

/// One second at 441 Hz.
constexpr AudioClip Tone{"tone", [] {
                           ++tonesMade;
                           Samples samples(SampleRate);
                           // A wave takes 100 samples, so the 44100 samples hold 441 whole waves
                           // and the tone can also loop without a break.
                           for (size_t i = 0; i < samples.size(); ++i)
                             samples[i] = 0.5f * std::sin(2 * Pi * (i % 100) / 100);
                           return samples;
                         }};

class AudioTest : public EngineTest {
 protected:
  AudioPlayer& NewPlayer() {
    auto& player = Object::Spawn("Player").Add<AudioPlayer>();
    player.clip = Tone;
    return player;
  }

  /// A fifth of a second, from when any change of volume has settled.
  Samples Listen() {
    RunFrames(3);
    // Drops the sound from before and during the change, so that the second take holds just the
    // 0.2 seconds that follow.
    Use<Audio>().TakeHeard();
    RunSeconds(0.2);
    return Use<Audio>().TakeHeard();
  }
};

TEST_F(AudioTest, PlayingLastsAsLongWithAndWithoutASoundDevice) {
  for (const AudioMode mode : {AudioMode::Silent, AudioMode::Loopback}) {
    Relaunch();
    runtime->Install<Audio>(mode);
    // Sounds do not follow game time: the players below must end on time even though it stands
    // still.
    Use<Clock>().SetTimeScale(0);
    tonesMade = 0;
    AudioPlayer &once = NewPlayer(), &fast = NewPlayer(), &looping = NewPlayer();
    // Giving a player its clip does not make the samples yet. The first play does, and the two
    // others share them.
    EXPECT_EQ(tonesMade, 0);
    once.Play();
    fast.SetPitch(2).PlayOneShot(Tone);
    looping.SetLoop(true).Play();
    EXPECT_EQ(tonesMade, 1);

    // At pitch 2 the one-second tone lasts half a second, or 30 frames, and is checked after 29
    // and 31. At normal pitch it lasts 60, and is checked after 31 and 61.
    RunFrames(29);
    EXPECT_TRUE(fast.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(once.IsPlaying());
    RunFrames(30);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.Owner().Copy().SetActive(false);
    EXPECT_TRUE(looping.IsPlaying()) << "a copy stopped its source's sound";
    looping.Owner().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
  }
}

TEST_F(AudioTest, PitchAndBothVolumesAreHeard) {
  runtime->Install<Audio>(AudioMode::Loopback);
  AudioPlayer& player = NewPlayer().SetLoop(true);
  player.Play();
  const float full = Peak(Listen());
  EXPECT_GT(full, 0.2f);

  player.SetVolume(0.5f).SetPitch(2);
  Use<Audio>().SetListenerVolume(0.5f);
  const Samples heard = Listen();
  // The player's volume and the listener's multiply: 0.5 times 0.5 leaves a quarter.
  EXPECT_NEAR(Peak(heard), full / 4, 0.01f);
  int waves = 0;
  for (size_t i = 1; i < heard.size(); ++i) waves += heard[i - 1] < 0 && heard[i] >= 0;
  // Pitch 2 turns 441 Hz into 882, and Listen() returns a fifth of a second, so about 176 waves.
  EXPECT_NEAR(waves, 882 * 0.2, 1);

  Use<Device>().SetPaused(true);
  EXPECT_EQ(Peak(Listen()), 0);
  Use<Device>().SetPaused(false);
  EXPECT_NEAR(Peak(Listen()), full / 4, 0.01f);
}

TEST_F(AudioTest, ASoundThatIsStoppedFadesInsteadOfClicking) {
  runtime->Install<Audio>(AudioMode::Loopback);
  AudioPlayer& player = NewPlayer();
  player.Play();
  // Five frames of 735 samples make 3675, which is 36 waves and three quarters.
  RunFrames(5);  // Ends at the bottom of a wave.
  player.Stop();
  RunFrames(10);
  const Samples heard = Use<Audio>().TakeHeard();
  // The tone itself moves by at most about 0.031 from one sample to the next, 0.5 * 2 * Pi / 100,
  // so it stays below the limit. A sudden stop at the bottom of a wave would jump by about 0.5.
  for (size_t i = 1; i < heard.size(); ++i) ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 0.05f) << i;
  EXPECT_EQ(Peak(Listen()), 0);
}

TEST_F(AudioTest, WithNoSoundDeviceTheGameRunsSilent) {
  // The sound library reads its choice of drivers once for each process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Runs in the child process of the death test, so neither the variable nor _exit() touches the
  // other tests. The variable must be set before Audio is installed. The exit code reports whether
  // the player still counts as playing.
  const auto playWithoutDrivers = [&] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    runtime->Install<Audio>(AudioMode::Speakers);
    AudioPlayer& player = NewPlayer();
    player.Play();
    RunFrames(2);
    _exit(player.IsPlaying() ? 0 : 1);
  };
  EXPECT_EXIT(playWithoutDrivers(), testing::ExitedWithCode(0), "runs silent");
}

}  // namespace
}  // namespace engine
