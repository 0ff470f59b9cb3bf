#include "engine/physics/detail/touches.h"

#include <algorithm>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/listener_classes.h"

namespace engine {

namespace {

/// Room for what a busy level has in one step, so that it is not found in the middle of play.
constexpr std::size_t ManyPairs = 1024, ManyPoints = 4096;

}  // namespace

Touches::Touches() {
  for (Pairs* pairs : {&_overlaps, &_contacts}) {
    pairs->added.reserve(ManyPairs);
    pairs->now.reserve(ManyPairs);
    pairs->before.reserve(ManyPairs);
  }
  _points.reserve(ManyPoints);
}

void Touches::Pairs::Settle() {
  // The last added of a pair comes first.
  std::ranges::sort(added, [](const Added& x, const Added& y) {
    return x.key != y.key ? x.key < y.key : x.order > y.order;
  });
  // Both in the order of their keys: one walk along the two finds the pairs that they share.
  auto earlier = before.begin();
  for (std::size_t i = 0; i < added.size(); ++i) {
    const Added& pair = added[i];
    if (i > 0 && pair.key == added[i - 1].key) continue;
    while (earlier != before.end() && earlier->key < pair.key) earlier++->inOtherStep = false;
    const bool lasting = earlier != before.end() && earlier->key == pair.key;
    // A pair that lasts has the same colliders, whose handles it takes from the step before rather than from
    // the colliders themselves, unless they have come to belong to other bodies.
    if (lasting && earlier->a.bodyObject.Peek() == pair.aObject &&
        earlier->b.bodyObject.Peek() == pair.bObject) {
      now.push_back(Touch{pair.key, earlier->a, earlier->b, pair.firstPoint, pair.pointCount, true,
                          earlier->heard, earlier->heardAsOf});
    } else {
      now.push_back(Touch{pair.key,
                          {pair.a, pair.aObject},
                          {pair.b, pair.bObject},
                          pair.firstPoint,
                          pair.pointCount,
                          lasting});
    }
    if (lasting) earlier++->inOtherStep = true;
  }
  for (; earlier != before.end(); ++earlier) earlier->inOtherStep = false;
}

void Touches::Pairs::Begin() {
  std::swap(before, now);
  now.clear();
  added.clear();
}

Touches::Found Touches::SideOf(const ColliderState& state) {
  return {state.collider, state.serial, state.body ? &state.body->object : &state.collider->Owner()};
}

void Touches::AddOverlapOfLone(const BodyState& body, const ColliderState& other) {
  Add(_overlaps, {body.lone.collider, body.lone.serial, &body.object}, SideOf(other));
}

Touches::Added& Touches::Add(Pairs& pairs, const Found& a, const Found& b) {
  if (a.serial > b.serial) return Add(pairs, b, a);
  return pairs.added.emplace_back(
      Added{{a.serial, b.serial}, _added++, a.collider, b.collider, a.bodyObject, b.bodyObject});
}

void Touches::AddContacts(const btPersistentManifold& manifold) {
  constexpr float Touching = 0.02f;
  Added* touch = nullptr;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() > Touching) continue;
    if (!touch) {
      touch = &Add(_contacts, SideOf(ColliderOf(*manifold.getBody0(), point.m_index0)),
                   SideOf(ColliderOf(*manifold.getBody1(), point.m_index1)));
      touch->firstPoint = static_cast<std::uint32_t>(_points.size());
    }
    _points.push_back(FromBullet(point.getPositionWorldOnB()));
    ++touch->pointCount;
  }
}

template <class Call>
std::uint8_t Touches::Tell(const Touch& touch, std::uint8_t calls, Call call) {
  const auto isLive = [](const Side& side) {
    return side.collider && side.collider->IsLive() && side.bodyObject;
  };
  if (!isLive(touch.a) || !isLive(touch.b)) return CollisionListener::EveryCall;
  std::uint8_t heard = 0;
  const auto tell = [&](Object& object, const Side& other) {
    std::size_t i = 0;
    for (; i < object.Components().size() && object.IsActive(); ++i) {
      const Hearing hearing = HearingOf(*object.Components()[i]);
      heard |= hearing.calls;
      if (hearing.calls & calls && hearing.listener) Guarded([&] { call(*hearing.listener, other); });
    }
    if (i < object.Components().size()) heard = CollisionListener::EveryCall;
  };
  for (const auto& [side, other] : {std::pair(&touch.a, &touch.b), std::pair(&touch.b, &touch.a)}) {
    Object& own = side->collider->Owner();
    tell(own, *other);
    if (side->bodyObject.Peek() != &own) tell(*side->bodyObject, *other);
  }
  return heard;
}

bool Touches::IsUnheard(const Touch& touch, std::uint8_t calls) {
  return touch.heardAsOf == Object::ComponentChanges() && !(touch.heard & calls);
}

template <class Call>
void Touches::TellLasting(Touch& touch, std::uint8_t calls, Call call) {
  if (touch.inOtherStep && IsUnheard(touch, calls)) return;
  // Found before the calls, which may bring new listeners: then it holds for no later step.
  const std::uint64_t changes = Object::ComponentChanges();
  touch.heard = Tell(touch, calls, call);
  touch.heardAsOf = changes;
}

void Touches::Report() {
  _overlaps.Settle();
  _contacts.Settle();
  // Nothing is added from within the calls, but they are walked by index all the same.
  for (std::size_t i = 0; i < _overlaps.before.size(); ++i) {
    const Touch& touch = _overlaps.before[i];
    // As with a touch that lasts, what was found of its listeners holds while no component comes or goes.
    if (touch.inOtherStep || IsUnheard(touch, CollisionListener::TriggerExit)) continue;
    Tell(touch, CollisionListener::TriggerExit,
         [](CollisionListener& listener, const Side& other) { listener.OnTriggerExit(*other.collider); });
  }
  for (std::size_t i = 0; i < _overlaps.now.size(); ++i) {
    Touch& touch = _overlaps.now[i];
    const bool isNew = !touch.inOtherStep;
    const std::uint8_t calls = CollisionListener::TriggerStay | (isNew ? CollisionListener::TriggerEnter : 0);
    TellLasting(touch, calls, [&](CollisionListener& listener, const Side& other) {
      if (isNew) listener.OnTriggerEnter(*other.collider);
      listener.OnTriggerStay(*other.collider);
    });
  }
  for (std::size_t i = 0; i < _contacts.now.size(); ++i) {
    Touch& touch = _contacts.now[i];
    const bool isNew = !touch.inOtherStep;
    const std::span<const Vec3> points(_points.data() + touch.firstPoint, touch.pointCount);
    const std::uint8_t calls = CollisionListener::ContactStay | (isNew ? CollisionListener::ContactEnter : 0);
    TellLasting(touch, calls, [&](CollisionListener& listener, const Side& other) {
      const Contact contact{*other.collider, *other.bodyObject, points};
      if (isNew) listener.OnContactEnter(contact);
      listener.OnContactStay(contact);
    });
  }
  _overlaps.Begin();
  _contacts.Begin();
  _points.clear();
}

}  // namespace engine
