#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 30, 60, 75, 144}) {
    FramePacer pacer({});
    int frames = 0;
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
      frames += pacer.TakeDueFrames(FramePacer::Time(refresh * 1'000'000'000ns / hertz));
    }
    EXPECT_NEAR(frames, 600, 1) << hertz;
    EXPECT_EQ(pacer.IsStruggling(), hertz < 60) << hertz;
  }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer({});
  EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time(1h)), FramePacer::MostFramesAtOnce);
  EXPECT_EQ(pacer.TakeDueFrames(FramePacer::Time(1h)), 0);
}

}  // namespace
}  // namespace dorvane
