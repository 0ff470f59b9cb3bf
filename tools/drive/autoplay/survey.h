// What lies ahead of the hero, as a player would see it, and where a blade of a given length would put him.
#pragma once

#include <optional>
#include <vector>

#include "drive/autoplay/platform_watch.h"

namespace dorvane::drive {

struct Forecast {
  enum class Outcome { Lands, Breaks, Lost };
  Outcome outcome = Outcome::Lost;
  /// From the hero.
  float distance = 0;
  /// The angle above the level at which the blade stops, in radians.
  float elevation = 0;
};

class Survey {
 public:
  /// Of the level as it stands now.
  explicit Survey(const PlatformWatch& platforms);

  Forecast Swing(float length) const;
  /// The length that gets on safely and leaves the least behind. None when it is better to wait.
  std::optional<float> BestLength() const;

 private:
  struct Ground {
    float height;
    bool breaksBlades;
    bool safe;
    /// From 0 to 1, on a finish block.
    float reward;
  };
  struct Prize {
    Vec2 place;
    float worth;
  };

  void ScanGround(Vec3 base, const PlatformWatch& platforms);
  void MarkHazards(Vec3 base);
  void MarkRewards(Vec3 base);
  void ListPrizes(Vec3 base);
  std::optional<Ground> GroundAt(float distance) const;
  /// The ground that a rod turning down about `pivot` meets first.
  std::optional<int> FirstMet(Vec2 pivot, float reach) const;
  float Score(float length) const;

  float _longest;
  bool _platformAhead = false;
  /// One for each unit ahead; heights are from the hero's floor.
  std::vector<std::optional<Ground>> _ground;
  std::vector<Prize> _prizes;
};

}  // namespace dorvane::drive
