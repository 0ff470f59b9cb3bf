/*
 * Chooses how long a blade to grow, and when to tap, in finishes that are games of their own.
 * PlanSwing recognises the finish by a component in the scene and passes to its planner, which
 * gives a length, or nothing when he should look again later. Taps go first: the autoplayer asks
 * TapIfAsked before it plans a swing. Both aim by the same ambition.
 */
#include "drive/autoplay/finish_player.h"

#include "content/finishes/finish_kit.h"
#include "game/finishes/abyss_finish.h"
#include "game/finishes/aim_panel.h"
#include "game/finishes/boxing_glove.h"
#include "game/finishes/drum_finish.h"
#include "game/finishes/ferris_wheel_finish.h"
#include "game/finishes/finish_start.h"
#include "game/finishes/moving_platforms_finish.h"
#include "game/finishes/wheel_finish.h"
#include "game/hero/control.h"
#include "game/levels/map_builder.h"

namespace dorvane::drive {
namespace {

using Plan = std::optional<float>;

constexpr float Shortest = 6;

Object& Finish() { return FindComponent<MapBuilder>()->FinishBlock->Owner(); }
float DistanceTo(float x) { return x - Control::Instance->Owner().Position().x; }
float DistanceTo(const Object& object) { return DistanceTo(object.Position().x); }
float DistanceToLine() { return DistanceTo(Finish().Position().x + content::RunUp); }
float Longest() { return Control::Instance->maxLong - 2; }

/// The blade that sets him down that far on, or as far as he can get.
float BladeFor(float distance) { return std::clamp(distance - Control::StandingHeight, Shortest, Longest()); }
/// From the press to the landing.
float SwingSeconds(float length) { return length / 50 + 0.75f; }

template <class T, class Reward>
T Choose(std::vector<T> offers, float ambition, Reward reward) {
  // Sorted from least to greatest, so ambition 0 takes the poorest offer and 1 the best; of five,
  // 0.5 takes index 2, the middle one. There must be at least one offer, and ambition must stay
  // within 0 to 1, or the index leaves the list.
  std::ranges::stable_sort(offers, {}, reward);
  return offers[static_cast<std::size_t>(std::lround(ambition * static_cast<float>(offers.size() - 1)))];
}

/// Whether `offset`, turned by `turn`, points along `direction`.
bool WillFace(Vec3 offset, Vec3 turn, Vec3 direction) {
  // The dot product of two unit vectors is the cosine of the angle between them, so this holds
  // within 4 degrees. `direction` must have length 1.
  return glm::dot(Euler(turn) * glm::normalize(offset), direction) > std::cos(Radians(4));
}

Plan PlanForGloves(float ambition) {
  const auto glove = Choose(FindComponents<BoxingGlove>(), ambition, &BoxingGlove::_reward);
  const float distance = DistanceTo(glove->Owner());
  // A glove that is behind him or less than the shortest blade ahead gives no swing.
  if (distance < Shortest) return {};
  // He waits outside the ring, where no glove reaches, until it is one swing away.
  return BladeFor(distance > Longest() && DistanceToLine() > Shortest * 2 ? DistanceToLine() - 3 : distance);
}

Plan PlanForDrum(const DrumSkin& drum, float ambition) {
  constexpr float DegreesASecond = 26, NearSide = 24;
  // At full ambition he goes for the middle of the drum at once, with no sector to wait for. Below
  // that he aims 24 short of it and waits until the chosen sector will have turned to the near
  // side: a blade of 50 takes 1.75 s, in which the drum turns 45.5 degrees.
  if (ambition == 1) return BladeFor(DistanceTo(drum.Owner()));
  const float length = BladeFor(DistanceTo(drum.Owner()) - NearSide);
  const Vec3 offset =
      Choose(drum.sectors, ambition, &DrumSkin::Prize::reward).mark->Position() - drum.Owner().Position();
  return WillFace(offset, {0, DegreesASecond * SwingSeconds(length), 0}, -axis::Right) ? Plan(length)
                                                                                       : Plan();
}

Plan PlanForWheel(float ambition) {
  constexpr float PullSeconds = 0.7f, DegreesASecond = WheelFinishImpl::DegreesPerStep / Clock::StepLength;
  const float length = BladeFor(DistanceToLine() + 3);
  const auto sectors = FindComponents<WheelFinishPlatform>();
  // Sectors are matched by reward, not by identity, so whichever of several equal ones comes round
  // first will do.
  const int wanted = Choose(sectors, ambition, &WheelFinishPlatform::reward)->reward;
  const Vec3 turn{0, 0, DegreesASecond * (SwingSeconds(length) + PullSeconds)};
  for (const auto& sector : sectors) {
    if (sector->reward == wanted && WillFace(sector->Owner().Right(), turn, -axis::Right)) return length;
  }
  return {};
}

Plan PlanForPlatforms(const MovingPlatform& lagoon, float ambition) {
  constexpr float Behind = 16, AtItsTurn = 8, IntoTheWater = 21;
  const auto rafts = FindComponents<MovingPlatformParts>();
  // The number of rafts to ride before he misses on purpose: of four, an ambition of 0.5 gives 2,
  // so he rides the first two and lands 21 short of the third. At 1 none is missed, and the last
  // swing is the one after the loop.
  const auto wanted = static_cast<std::size_t>(std::lround(ambition * static_cast<float>(rafts.size())));
  for (std::size_t i = 0; i < rafts.size(); ++i) {
    const Object& raft = rafts[i]->Owner();
    const float distance = DistanceTo(*raft.Parent());
    // Skips the rafts he has passed and the one under him.
    if (distance < Behind) continue;
    if (i >= wanted) return BladeFor(distance - IntoTheWater);
    // A raft that is turning round now will be in the middle of its drift as he lands.
    return std::abs(raft.LocalPosition().x) > AtItsTurn ? Plan(BladeFor(distance)) : Plan();
  }
  return BladeFor(DistanceTo(lagoon.Owner()) - 25);
}

/// A longer blade sweeps more rings, and more of it hangs over from the very edge.
Plan PlanForAbyss(float ambition) {
  // Two swings: the first stops 4 short of the line, and the second, from there, reaches from 8
  // past it at ambition 0 to the longest blade at 1.
  if (DistanceToLine() > Shortest * 2) return BladeFor(DistanceToLine() - 4);
  return BladeFor(Lerp(DistanceToLine() + 8, Longest(), ambition));
}

}  // namespace

bool FinishPlayer::IsInCharge() {
  const Object& finish = Finish();
  const bool isAGame = finish.FindChild("Gate") || finish.FindChild("Approach");
  // A negative distance means that he has passed the position of the finish block; until then the
  // ordinary survey plans his swings.
  return isAGame && DistanceTo(finish) < 0;
}

std::optional<float> FinishPlayer::PlanSwing() const {
  if (FindComponent<BoxingGlove>()) return PlanForGloves(ambition);
  if (FindComponent<AbyssFinish>()) return PlanForAbyss(ambition);
  if (const auto drum = FindComponent<DrumSkin>()) return PlanForDrum(*drum, ambition);
  if (FindComponent<WheelFinishMono>()) return PlanForWheel(ambition);
  if (const auto lagoon = FindComponent<MovingPlatform>()) return PlanForPlatforms(*lagoon, ambition);
  // The rest take him over once he is across the line, or ask for one more blade there.
  constexpr float PastTheLine = 8, LastBlade = 24;
  // Close to the line the clamped length would come out short, so 24 is the least he grows here.
  return std::max(BladeFor(DistanceToLine() + PastTheLine), LastBlade);
}

bool FinishPlayer::TapIfAsked() {
  constexpr float CloseEnough = 0.03f;
  if (FindObject("AimView")) {
    const Handle<ThrowingFinishAim> arrow = FindComponent<ThrowingFinishAim>();
    // With an ambition of 0.5, he taps while the power is between 0.47 and 0.53.
    TapWhen([&] { return std::abs(arrow->FindPowerKf() - ambition) < CloseEnough; });
  } else if (const auto handle = FindComponent<FinalAimTask>()) {
    TapWhen([&] { return std::abs(handle->Force() / 100 - ambition) < CloseEnough; });
  } else if (const auto sight = FindObject("Sight")) {
    const auto cabin = Choose(FindComponents<FerrisWheelBox>(), ambition, &FerrisWheelBox::_boxReward);
    TapWhen([&] { return Distance(cabin->Owner().Position(), sight->Position()) < 2; });
  } else {
    return false;
  }
  // True even if no tap was made, so that no swing is begun while an aim is on screen.
  return true;
}

void FinishPlayer::TapWhen(const std::function<bool()>& isTime) {
  constexpr double Look = 0.25;
  // Without the right moment in a quarter of a second he does not tap, and the caller looks at the
  // world afresh; the aim may be gone by then.
  if (_driver.WaitUntil(isTime, Look)) _driver.TapAt(Interface::ScreenSize() / 2.f);
}

}  // namespace dorvane::drive
