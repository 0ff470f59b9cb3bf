/*
 * Feeds FramePacer made-up times, so that ten seconds or an hour pass without waiting. The tests
 * count the game frames it hands out, and apart from them the draws, on displays of several rates
 * and after a stall.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <tuple>

namespace dorvane {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 30, 60, 75, 144}) {
    FramePacer pacer({});
    int frames = 0;
    // At 24 hertz this makes 241 calls for about 600 frames, so many calls must hand out two or
    // three at once.
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
      frames += pacer.TakeDueFrames(FramePacer::Time(refresh * 1'000'000'000ns / hertz));
    }
    EXPECT_NEAR(frames, 600, 1) << hertz;
    EXPECT_EQ(pacer.IsStruggling(), hertz < 60) << hertz;
  }
}

TEST(FramePacer, DrawsAtALowerRateWithoutSlowingTheGame) {
  // The last case asks for 120 draws a second but expects 600 in ten seconds, since the game has
  // only 60 frames a second to draw.
  for (const auto& [rate, hertz, draws] :
       {std::tuple{30, 60, 300}, {30, 144, 300}, {20, 60, 200}, {45, 144, 450}, {120, 144, 600}}) {
    FramePacer pacer({});
    pacer.SetDrawRate(rate);
    int frames = 0, drawn = 0;
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
      const FramePacer::Time now(refresh * 1'000'000'000ns / hertz);
      // Skips refreshes that come too early, as a caller that keeps to NextFrame would.
      if (now < pacer.NextFrame()) continue;
      frames += pacer.TakeDueFrames(now);
      ++drawn;
    }
    EXPECT_NEAR(frames, 600, 1) << rate << " on " << hertz;
    EXPECT_NEAR(drawn, draws, 0.02 * draws) << rate << " on " << hertz;
    EXPECT_FALSE(pacer.IsStruggling()) << rate << " on " << hertz;
  }
}

TEST(FramePacer, TellsHowFarApartTheDrawsWere) {
  FramePacer pacer({});
  pacer.TakeDueFrames(FramePacer::Time(0ms));
  EXPECT_EQ(pacer.ShownInterval(), std::nullopt);
  pacer.TakeDueFrames(FramePacer::Time(120ms));
  EXPECT_EQ(pacer.ShownInterval(), 120ms);
  // A call that hands out no frame must leave the shown interval alone, not turn it into 1ms.
  EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time(121ms)), 0) << "no draw is due";
  EXPECT_EQ(pacer.ShownInterval(), 120ms);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer({});
  // An hour holds 216000 frames. The second call, at the same time, shows that those beyond the
  // limit are dropped and not owed.
  EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time(1h)), FramePacer::MostFramesAtOnce);
  EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time(1h)), 0);
}

}  // namespace
}  // namespace dorvane
