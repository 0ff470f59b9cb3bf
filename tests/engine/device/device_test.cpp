/*
 * Checks the device module with simulated time and input: a calendar driven by frames, a filter on
 * opened addresses, a shake and a forced crash.
 */
#include "engine/device/device.h"

#include "engine/device/desktop_backend.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheCalendarRunsOnSimulatedTimeEvenInAPause) {
  Use<Device>().SetLocalTime(ParseLocalTime("2028-02-28T23:59:58"));
  Use<Clock>().SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(Use<Device>().LocalNow(), ParseLocalTime("2028-02-29T00:00"));

  // In turn: nothing, a day that 2027 lacks, no time, hour 25, and a trailing character.
  for (const char* text : {"", "2027-02-29T12:00", "2027-03-15", "2027-03-15T25:00", "2027-03-15T12:00x"}) {
    EXPECT_THROW(ParseLocalTime(text), std::invalid_argument) << text;
  }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://a b", "http://a\nb", "",
                          "https://example.org/?a=1&b=$(x)"}) {
    Use<Device>().OpenUrl(url);
  }
  // Refused addresses are dropped without a throw; the last goes through with its query unchanged.
  EXPECT_THAT(Use<Device>().OpenedUrls(), testing::ElementsAre("https://example.org/?a=1&b=$(x)"));
}

TEST_F(DeviceTest, AShakeIsFeltForOneFrame) {
  const Vec3 still = Use<Device>().Acceleration();
  Use<Device>().Shake();
  RunFrames(1);
  EXPECT_GT(Distance(Use<Device>().Acceleration(), still), 2.5f);
  RunFrames(1);
  EXPECT_EQ(Use<Device>().Acceleration(), still);
}

TEST_F(DeviceTest, TheForcedCrashEndsARealProcess) {
  // EXPECT_EXIT runs this in a child process, so the abort does not end the test run.
  EXPECT_EXIT(Device(MakeDesktopBackend()).Crash(), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace engine
