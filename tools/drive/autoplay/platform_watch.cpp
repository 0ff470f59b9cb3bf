/*
 * Keeps the last known place of each deck and the time it was last seen to move, so that one which
 * has just stopped can be told from one in motion. Look gathers these sightings, and the questions
 * about staying read them without refreshing them. A deck that no look has listed yet counts as
 * one that will not stay.
 */
#include "drive/autoplay/platform_watch.h"

#include "game/hero/control.h"
#include "game/obstacles/platforms.h"

namespace dorvane::drive {
namespace {

constexpr double JustNow = 0.35;
constexpr double Never = -1;

Handle<Object> DeckUnderHero() {
  const Handle<Object> platform = Control::Instance ? Control::Instance->Owner().Parent() : nullptr;
  const auto deck = platform ? platform->GetInChildren<PlayerFixedPosition>() : nullptr;
  return deck ? &deck->Owner() : nullptr;
}

}  // namespace

void PlatformWatch::Look() {
  for (const auto& component : FindComponents<PlayerFixedPosition>()) {
    Object& deck = component->Owner();
    if (!Find(deck)) _sightings.push_back({deck, deck.Position(), Never});
  }
  // Sightings of decks that are gone must go first, since the loop below reads through each
  // handle.
  std::erase_if(_sightings, [](const Sighting& sighting) { return !sighting.deck; });
  for (Sighting& sighting : _sightings) {
    const Vec3 place = sighting.deck->Position();
    if (std::exchange(sighting.place, place) != place) sighting.movedAt = Use<Clock>().Time();
  }
}

const PlatformWatch::Sighting* PlatformWatch::Find(const Object& deck) const {
  const auto found =
      std::ranges::find_if(_sightings, [&](const Sighting& s) { return s.deck.Peek() == &deck; });
  return found == _sightings.end() ? nullptr : &*found;
}

bool PlatformWatch::WillStay(const Object& deck) const {
  const Sighting* sighting = Find(deck);
  if (!sighting) return false;
  const double still = Use<Clock>().Time() - sighting->movedAt;
  // If movedAt is 10, the deck will stay at 10.2. It will not at 10, when it was still moving, nor
  // at 10.4, when it may soon leave.
  return sighting->movedAt == Never ? static_cast<bool>(deck.Get<PressedButton>())
                                    : still > 0 && still < JustNow;
}

bool PlatformWatch::IsAboard() { return static_cast<bool>(DeckUnderHero()); }

bool PlatformWatch::MustWaitAboard() const {
  const Handle<Object> deck = DeckUnderHero();
  // WillStay is false for an unlisted deck, so Find is dereferenced only when it has a sighting.
  return deck && (!WillStay(*deck) || Find(*deck)->movedAt == Never);
}

}  // namespace dorvane::drive
