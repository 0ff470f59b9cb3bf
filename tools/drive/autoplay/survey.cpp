/*
 * Turns the level ahead into one cell of ground per unit of distance, then tries blade lengths
 * against those cells. The constructor takes the whole picture once, and the const methods only
 * read it, so a survey goes stale as soon as the level moves. BestLength scores the lengths one
 * unit apart, Score asks Swing where each would put the hero, and Swing asks FirstMet what would
 * stop the blade.
 */
#include "drive/autoplay/survey.h"

#include "game/finishes/simple_finish.h"
#include "game/hero/control.h"
#include "game/obstacles/machines.h"
#include "game/obstacles/platforms.h"

namespace dorvane::drive {
namespace {

constexpr float Shortest = 6;
/// Ground within this of the hero's floor is level with it.
constexpr float Level = 0.5f;
/// How much longer or shorter than planned a blade should be able to come out, and still be safe.
constexpr int Margin = 4;
// Stands for a length not to be used. Real scores must stay above it, as BestLength gives nothing
// when no length beats it.
constexpr float Worthless = -1e6f;

}  // namespace

Survey::Survey(const PlatformWatch& platforms) : _longest(Control::Instance->maxLong - 2) {
  const Vec3 base{Control::Instance->Owner().Position().x, Control::Instance->FloorY(), 0};
  // The ground comes first, because the two marking steps only change cells that already exist.
  ScanGround(base, platforms);
  _platformAhead = std::ranges::any_of(FindComponents<PlayerFixedPosition>(), [&](const auto& deck) {
    const float ahead = deck->Owner().Position().x - base.x;
    return ahead > 0 && ahead < _longest * 1.5f;
  });
  MarkHazards(base);
  MarkRewards(base);
  ListPrizes(base);
}

void Survey::ScanGround(Vec3 base, const PlatformWatch& platforms) {
  constexpr float Overhead = 40;
  // The scan runs past the longest blade, so that the longer slips tried in Score have ground to
  // be looked up.
  for (int distance = 0; distance < static_cast<int>(_longest) + Margin * 2; ++distance) {
    const auto hit = Use<Physics>().Raycast({base + Vec3{distance, Overhead, 0}, axis::Down}, layer::Terrain);
    const Handle<Object> met = hit ? &hit->collider->Owner() : nullptr;
    const bool isDeck = met && met->Get<PlayerFixedPosition>();
    if (!hit || hit->collider->IsTrigger() || (isDeck && !platforms.WillStay(*met))) {
      // A gap still takes a cell, which keeps the index equal to the distance. A deck that may
      // leave is such a gap.
      _ground.emplace_back();
      continue;
    }
    const bool danger = hit->collider->HasTag(tag::Danger);
    // From aboard a platform no deck counts as a safe landing, so a swing has to end on firm
    // ground.
    const bool safe = !danger && !met->Get<CrushPlatform>() && !(isDeck && PlatformWatch::IsAboard());
    _ground.emplace_back(Ground{hit->point.y - base.y, danger, safe, 0});
  }
}

void Survey::MarkHazards(Vec3 base) {
  auto hazards = FindAllWithTag(tag::PowerObstacle);
  for (const auto& press : FindComponents<PressKilling>()) hazards.emplace_back(press->Owner());
  for (const auto& hazard : hazards) {
    const Extent reach = hazard->Require<Collider>().WorldShape().Bounds().Grown(Control::HalfWidth + 1);
    for (std::size_t i = 0; i < _ground.size(); ++i) {
      const float x = base.x + static_cast<float>(i);
      // Only the landing is ruled out. The cell stays, so a blade can still come to rest on it.
      if (_ground[i] && x > reach.low.x && x < reach.high.x) _ground[i]->safe = false;
    }
  }
}

void Survey::MarkRewards(Vec3 base) {
  const auto blocks = FindComponents<SimpleFinish>();
  // Starting from 1 keeps the division below from ever being by zero. With rewards of 2, 5 and 10
  // the blocks get 0.2, 0.5 and 1.
  int best = 1;
  for (const auto& block : blocks) best = std::max(best, block->_reward);
  for (const auto& block : blocks) {
    const Extent pad = block->Owner().Require<Collider>().WorldShape().Bounds();
    for (std::size_t i = 0; i < _ground.size(); ++i) {
      const float x = base.x + static_cast<float>(i);
      if (!_ground[i] || x < pad.low.x - 2 || x > pad.high.x + 2) continue;
      _ground[i]->reward = static_cast<float>(block->_reward) / static_cast<float>(best);
    }
  }
}

void Survey::ListPrizes(Vec3 base) {
  for (const auto& [kind, worth] : {std::pair(tag::Cube, 1.5f), {tag::Diamond, 4.0f}, {tag::Key, 50.0f}}) {
    for (const auto& object : FindAllWithTag(kind)) {
      const Vec2 place = object->Position() - base;
      if (place.x < 1 || place.x > _longest + Margin) continue;
      const auto& collider = object->Require<Collider>();
      if (collider.IsLive() && collider.IsTrigger()) _prizes.push_back({place, worth});
    }
  }
}

std::optional<Survey::Ground> Survey::GroundAt(float distance) const {
  // A distance of 7.6 reads cell 8. A negative one turns into a huge index and so gives nothing,
  // like one past the end.
  const auto index = static_cast<std::size_t>(std::lround(distance));
  return index < _ground.size() ? _ground[index] : std::nullopt;
}

std::optional<int> Survey::FirstMet(Vec2 pivot, float reach) const {
  std::optional<int> met;
  float steepest = -1;
  // Starting two cells on skips the ground at the pivot and keeps the divisor below positive.
  for (int i = static_cast<int>(pivot.x) + 2; i < std::ssize(_ground); ++i) {
    const auto& ground = _ground[static_cast<std::size_t>(i)];
    if (!ground) continue;
    const Vec2 to = Vec2{i, std::abs(ground->height) < Level ? 0 : ground->height} - pivot;
    // The rod comes down from upright, so it meets the steepest direction first. From a pivot at
    // 0, ground 1 high at 5 has slope 0.2 and ground 3 high at 10 has 0.3, so 10 is met. Equal
    // slopes go to the farther cell, and ground falling away more steeply than -1 is passed over.
    if (glm::length(to) > reach || to.y / to.x < steepest) continue;
    steepest = to.y / to.x;
    met = i;
  }
  return met;
}

Forecast Survey::Swing(float length) const {
  Vec2 pivot{0};
  std::optional<int> met = FirstMet(pivot, length);
  // With more than half of it over an edge, the blade tips over that edge.
  if (met && std::abs(GroundAt(static_cast<float>(*met))->height) < Level &&
      static_cast<float>(*met) < length / 2) {
    // A blade of 12 whose last level ground is at 4 turns about 4, as 4 is less than 6, and has 8
    // left to meet something with.
    pivot.x = static_cast<float>(*met);
    met = FirstMet(pivot, length - pivot.x);
  }
  if (!met) return {};

  const Ground support = *GroundAt(static_cast<float>(*met));
  const float elevation = std::atan2(support.height, static_cast<float>(*met) - pivot.x);
  const float distance = pivot.x + (length + Control::StandingHeight - pivot.x) * std::cos(elevation);
  if (support.breaksBlades) return {Forecast::Outcome::Breaks, distance, elevation};
  const auto landing = GroundAt(distance);
  const float heroHeight = (distance - pivot.x) * std::tan(elevation);
  // The landing may rise above the line of the blade at that point, but by less than two units.
  const bool lands = landing && landing->safe && landing->height < heroHeight + 2;
  return {lands ? Forecast::Outcome::Lands : Forecast::Outcome::Lost, distance, elevation};
}

float Survey::Score(float length) const {
  constexpr float ForEachUnitOfMargin = 60, ForTheBestBlock = 300, BreakingLength = 36;
  const Forecast forecast = Swing(length);
  if (forecast.outcome == Forecast::Outcome::Lost) return Worthless;
  // A break is a last resort, for when the hero is right before the danger.
  if (forecast.outcome == Forecast::Outcome::Breaks) return -500 - std::abs(length - BreakingLength);

  float score = forecast.distance;
  // Up to eight neighbouring lengths are tried, and each that would not land costs 60. For a
  // length of 6, those of 3 and 2 are not tried.
  for (int slip = 1; slip <= Margin; ++slip) {
    for (const int sign : {-1, 1}) {
      const float other = length + static_cast<float>(slip * sign);
      if (other > Shortest / 2 && Swing(other).outcome != Forecast::Outcome::Lands)
        score -= ForEachUnitOfMargin;
    }
  }
  // With a platform to come, waiting for it is better than any risk.
  if (score < forecast.distance && _platformAhead) return Worthless;
  // The cell exists, since Swing reports a landing only where it found one. The best block adds
  // 30, while one of half its reward takes away 120, so poorer blocks are worse than plain ground.
  if (const float reward = GroundAt(forecast.distance)->reward; reward > 0)
    score += ForTheBestBlock * (reward - 0.9f);
  for (const Prize& prize : _prizes) {
    // The blade collects what it passes on its way down: prizes within its length and above the
    // angle where it stops, with one unit of tolerance in height.
    const bool swept = glm::length(prize.place) < length &&
                       std::atan2(prize.place.y + 1, prize.place.x) > forecast.elevation;
    if (!swept && prize.place.x < forecast.distance + 2) score -= prize.worth;
  }
  return score;
}

std::optional<float> Survey::BestLength() const {
  float best = Shortest, bestScore = Score(best);
  for (int longer = 1; Shortest + static_cast<float>(longer) <= _longest; ++longer) {
    const float length = Shortest + static_cast<float>(longer);
    // Only a strictly better score replaces the best, so the shorter of two equal lengths wins.
    if (const float score = Score(length); score > bestScore)
      std::tie(best, bestScore) = std::pair(length, score);
  }
  return bestScore > Worthless ? std::optional(best) : std::nullopt;
}

}  // namespace dorvane::drive
