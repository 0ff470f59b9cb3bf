#include "engine/physics/detail/touches.h"

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/bullet_math.h"

namespace engine {

Touches::Touch& Touches::Add(Pairs& pairs, const ColliderState& a, const ColliderState& b) {
  if (a.serial > b.serial) return Add(pairs, b, a);
  const auto side = [](const ColliderState& state) {
    return Side{state.collider, state.body ? state.body->body.Owner() : state.collider->Owner()};
  };
  return pairs[{a.serial, b.serial}] = {side(a), side(b), {}};
}

void Touches::AddContacts(const btPersistentManifold& manifold) {
  constexpr float Touching = 0.02f;
  Touch* touch = nullptr;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() > Touching) continue;
    if (!touch) {
      touch = &Add(_contacts, ColliderOf(*manifold.getBody0(), point.m_index0),
                   ColliderOf(*manifold.getBody1(), point.m_index1));
    }
    touch->points.push_back(FromBullet(point.getPositionWorldOnB()));
  }
}

template <class Call>
void Touches::Tell(const Touch& touch, Call call) {
  const auto isLive = [](const Side& side) {
    return side.collider && side.collider->IsLive() && side.bodyObject;
  };
  if (!isLive(touch.a) || !isLive(touch.b)) return;
  const auto tell = [&](Object& object, const Side& other) {
    for (std::size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
      if (auto* listener = dynamic_cast<CollisionListener*>(object.Components()[i].get())) {
        Guarded([&] { call(*listener, other); });
      }
    }
  };
  for (const auto& [side, other] : {std::pair(&touch.a, &touch.b), std::pair(&touch.b, &touch.a)}) {
    Object& own = side->collider->Owner();
    tell(own, *other);
    if (side->bodyObject.Peek() != &own) tell(*side->bodyObject, *other);
  }
}

void Touches::Report() {
  for (const auto& [key, touch] : _overlapsBefore) {
    if (_overlaps.contains(key)) continue;
    Tell(touch,
         [](CollisionListener& listener, const Side& other) { listener.OnTriggerExit(*other.collider); });
  }
  for (const auto& [key, touch] : _overlaps) {
    const bool isNew = !_overlapsBefore.contains(key);
    Tell(touch, [&](CollisionListener& listener, const Side& other) {
      if (isNew) listener.OnTriggerEnter(*other.collider);
      listener.OnTriggerStay(*other.collider);
    });
  }
  for (const auto& [key, touch] : _contacts) {
    const bool isNew = !_contactsBefore.contains(key);
    const std::vector<Vec3>& points = touch.points;
    Tell(touch, [&](CollisionListener& listener, const Side& other) {
      const Contact contact{*other.collider, *other.bodyObject, points};
      if (isNew) listener.OnContactEnter(contact);
      listener.OnContactStay(contact);
    });
  }
  _overlapsBefore = std::exchange(_overlaps, {});
  _contactsBefore = std::exchange(_contacts, {});
}

}  // namespace engine
