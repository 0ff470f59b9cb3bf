// The check that every sound of the game must pass: it can be heard, and it neither clips nor clicks.
#pragma once

#include <gtest/gtest.h>

#include "support/hearing.h"

namespace engine {

/// Where the wave breaks: a kink far sharper than any in the two milliseconds on either side. -1 for nowhere.
inline int FindClick(const Samples& samples) {
  constexpr int Reach = SampleRate / 500, Own = 2;
  constexpr float Faintest = 0.01f, Sharper = 4;
  Samples kinks(samples.size());
  for (size_t i = 1; i + 1 < samples.size(); ++i) kinks[i] = samples[i - 1] - 2 * samples[i] + samples[i + 1];
  for (int i = Reach + Own; i + Reach + Own < std::ssize(kinks); ++i) {
    const float kink = std::abs(kinks[i]);
    if (kink < Faintest || kink < std::abs(kinks[i - 1]) || kink < std::abs(kinks[i + 1])) continue;
    const auto isSmooth = [&](int from) {
      return std::all_of(&kinks[from], &kinks[from + Reach],
                         [&](float other) { return Sharper * std::abs(other) < kink; });
    };
    if (isSmooth(i - Own - Reach) && isSmooth(i + Own + 1)) return i;
  }
  return -1;
}

/// A loop is heard across its seam, and any other clip between two silences.
inline void ExpectClean(const AudioClip& clip, bool loops = false) {
  SCOPED_TRACE(clip.name);
  constexpr int Margin = 500;
  const Samples samples = clip.make();
  ASSERT_GT(samples.size(), Margin);
  EXPECT_LE(Peak(samples), 0.96f);
  EXPECT_GT(Peak(samples), 0.2f);

  Samples heard(Margin);
  heard.insert(heard.end(), samples.begin(), samples.end());
  heard.resize(heard.size() + Margin);
  if (loops) {
    std::copy_n(samples.end() - Margin, Margin, heard.begin());
    std::copy_n(samples.begin(), Margin, heard.end() - Margin);
  } else {
    EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.001f);
  }
  EXPECT_EQ(FindClick(heard), -1);
}

}  // namespace engine
