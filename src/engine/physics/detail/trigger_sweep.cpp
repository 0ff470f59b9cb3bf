#include "engine/physics/detail/trigger_sweep.h"

#include <bit>
#include <limits>

namespace engine {
namespace {

constexpr float SampleSpacing = 1;
/// A body that got farther than this beyond what its own speed explains was put there, and met nothing
/// between.
constexpr float LongestCarry = 15;
/// Room for the bodies and colliders of a busy level, so that it is not found in the middle of play.
constexpr std::size_t ManyWays = 1024, ManySweeps = 1024;

/// Whether the extent lies wholly within the trigger's box.
bool Encloses(const ColliderState& trigger, const Extent& extent) {
  // Most are far too small to hold it, as their bounds show at once.
  const btDbvtVolume& bounds = trigger.leaf->volume;
  return glm::all(glm::greaterThanEqual(extent.low, FromBullet(bounds.Mins()))) &&
         glm::all(glm::lessThanEqual(extent.high, FromBullet(bounds.Maxs()))) && trigger.shape.Holds(extent);
}

}  // namespace

namespace detail {

/// The way that one body came in this step, with what a pass over all of them asks, so that it need not
/// reach for the body's colliders.
struct Way {
  /// Made where it is kept, field by field: a whole way made first and then copied in is read back in other
  /// pieces than it was written in, and waits for each. Nor is it cleared first, which costs as much again.
  Way(BodyState& moved, const Extent& bounds)
      : body(&moved),
        from(moved.sweptFrom),
        outline(bounds),
        layers(moved.layers),
        triggerLayers(moved.triggerLayers) {}

  /// Beyond the body's reach, for what its poses are rounded by.
  static constexpr float Slack = 0.01f;
  /// The line from where the body was last swept to where it is, widened by its reach.
  static Extent OutlineOf(const BodyState& moved) {
    const Vec3 from = moved.sweptFrom.position, to = moved.pose.position;
    return Extent{glm::min(from, to), glm::max(from, to)}.Grown(moved.reach + Slack);
  }

  BodyState* body;
  /// Where the body was when triggers were last tested.
  Pose from;
  /// Holds every pose of the way, with room to spare: the line between its ends, widened by the body's reach.
  Extent outline;
  LayerMask layers, triggerLayers;
  /// Where the sweeps of its colliders are, once made. Their count is the body's: few ways are swept, and
  /// every field kept here is written and read again for each of the thousand ways of a busy step.
  std::uint32_t firstSweep = Unswept;
  static constexpr std::uint32_t Unswept = std::numeric_limits<std::uint32_t>::max();
};

/// Holds the body's colliders where the way ends, with the same room to spare as the outline.
Extent EndOf(const Way& way) {
  const BodyState& body = *way.body;
  return Extent{body.pose.position, body.pose.position}.Grown(body.reach + Way::Slack);
}

/// The way that one collider came in this step. Most meet nothing, so at first only the outline of its
/// body's way is worked out; the poses between are sampled when something comes within it.
class Sweep {
 public:
  Sweep(ColliderState& state, const Way& bodyWay) : collider(&state), way(&bodyWay), layer(state.layer) {}

  const Extent& Bounds() {
    if (!_sampled) Sample();
    return _bounds;
  }
  bool Meets(const Shape& other) {
    if (!_sampled) Sample();
    for (int i = _samples; i > 0; --i) {
      if (At(i).Overlaps(other)) return true;
    }
    return false;
  }
  /// Whether it meets the fixed collider somewhere within the bounds of both. Where it ended is tried first:
  /// what stays inside a trigger meets it there, and its poses on the way need not be worked out.
  bool Meets(const ColliderState& fixed) {
    if (!_placed) PlaceEnd();
    const bool nearEnd = Scenery::IsNear(fixed, _endBounds);
    // A trigger that holds its bounds is met without testing the shapes' faces and edges.
    if (nearEnd && (Encloses(fixed, _endBounds) || _end.Overlaps(fixed.shape))) return true;
    if (!Scenery::IsNear(fixed, Bounds())) return false;
    for (int i = nearEnd ? _samples - 1 : _samples; i > 0; --i) {
      if (At(i).Overlaps(fixed.shape)) return true;
    }
    return false;
  }
  /// The collider where the body is now.
  const Shape& End() {
    if (!_placed) PlaceEnd();
    return _end;
  }
  bool IsLongerThan(Sweep& other) {
    if (!_sampled) Sample();
    if (!other._sampled) other.Sample();
    return _samples > other._samples;
  }

  ColliderState* collider;
  const Way* way;
  int layer;

 private:
  void PlaceEnd() {
    _placed = true;
    _end = collider->shapeOnBody.PlacedBy(way->body->pose);
    _endBounds = _end.Bounds();
  }
  void Sample() {
    _sampled = true;
    if (!_placed) PlaceEnd();
    _bounds = _endBounds;
    const BodyState& body = *way->body;
    const Pose& from = way->from;
    const float moved = Distance(from.position, body.pose.position);
    const Quat turn = body.pose.rotation * glm::conjugate(from.rotation);
    const float turned = 2 * std::asin(std::min(glm::length(Vec3{turn.x, turn.y, turn.z}), 1.0f));
    const float travel = moved + turned * body.reach;
    const float ownTravel = Clock::StepLength * (glm::length(body.body.Velocity()) +
                                                 glm::length(body.body.AngularVelocity()) * body.reach);
    if (travel > ownTravel * 2 + LongestCarry) return;
    _samples = std::max(static_cast<int>(std::ceil(travel / SampleSpacing)), 1);
    for (int i = 1; i < _samples; ++i) _bounds = _bounds.Joined(At(i).Bounds());
  }
  Shape At(int sample) const {
    if (sample == _samples) return _end;
    const BodyState& body = *way->body;
    const Pose& from = way->from;
    const float t = static_cast<float>(sample) / static_cast<float>(_samples);
    return collider->shapeOnBody.PlacedBy(
        {Lerp(from.position, body.pose.position, t), Lerp(from.rotation, body.pose.rotation, t)});
  }

  bool _placed = false, _sampled = false;
  Shape _end;
  Extent _endBounds;
  int _samples = 1;
  Extent _bounds;
};

}  // namespace detail

using detail::Sweep;
using detail::Way;

TriggerSweep::TriggerSweep() {
  _ways.reserve(ManyWays);
  _sweeps.reserve(ManySweeps);
}
TriggerSweep::~TriggerSweep() = default;

void TriggerSweep::Begin() {
  _ways.clear();
  _colliders = 0;
  _layers = 0;
}

void TriggerSweep::Add(BodyState& body) {
  if (body.colliders.empty()) {
    body.sweptFrom = body.pose;
    return;
  }
  // Joined from here: read back from the way, whose parts were just written in other pieces, it would wait.
  const Extent outline = Way::OutlineOf(body);
  _ways.emplace_back(body, outline);
  // The next way begins where this one ends.
  body.sweptFrom = body.pose;
  _reach = _ways.size() == 1 ? outline : _reach.Joined(outline);
  _layers |= body.layers;
  _colliders += body.colliders.size();
}

std::span<Sweep> TriggerSweep::SweepsOf(Way& way) {
  // Its body's colliders are the same until the step is over.
  const std::vector<ColliderState*>& colliders = way.body->colliders;
  if (way.firstSweep == Way::Unswept) {
    way.firstSweep = static_cast<std::uint32_t>(_sweeps.size());
    for (ColliderState* collider : colliders) _sweeps.emplace_back(*collider, way);
  }
  return {_sweeps.data() + way.firstSweep, colliders.size()};
}

void TriggerSweep::Run(const Scenery& scenery, const Physics& physics, Touches& touches) {
  _sweeps.clear();
  // Room for every collider at once, so that sweeps stay in place while those of other ways are made.
  _sweeps.reserve(_colliders);

  // Most of what flies is on layers that no trigger standing in the scenery waits for.
  const LayerMask fixedTriggers = scenery.TriggerLayers();
  LayerMask meetFixedTriggers = 0;
  for (int layer = 0; layer < Object::LayerCount; ++layer) {
    if (fixedTriggers >> layer & 1) meetFixedTriggers |= physics.LayersMeeting(layer);
  }

  // Of those that do, most meet nothing, and few triggers that they might meet lie within reach of them
  // all: found once, their bounds are tested by each way in place of a search of the tree.
  std::size_t inReach = 0;
  if (_layers & meetFixedTriggers) {
    scenery.ForEachNear(_reach, true, [&](const ColliderState& fixed) {
      if (!(_layers & physics.LayersMeeting(fixed.layer))) return;
      if (inReach < FewTriggers) _triggersInReach[inReach] = &fixed;
      ++inReach;
    });
  }
  const bool fewInReach = inReach <= FewTriggers;

  for (Way& way : _ways) {
    // Every pose of the way lies within its outline, and its colliders where it ends lie within the body's
    // reach of its end. A trigger box that holds either is met on the way, so its colliders touch it
    // without being sampled. What is left are the layers of the way that some other trigger of the scenery
    // within the outline waits for, and of the few triggers within reach, those that are such.
    LayerMask nearLayers = 0;
    std::uint32_t nearFew = 0;
    bool enclosed = false;
    const auto holds = [&](const ColliderState& fixed) {
      return Encloses(fixed, way.outline) || Encloses(fixed, EndOf(way));
    };
    const auto meetFixed = [&](const ColliderState& fixed) {
      const LayerMask meeting = physics.LayersMeeting(fixed.layer);
      if (!(way.layers & meeting)) return false;
      if (!holds(fixed)) {
        nearLayers |= meeting;
        return true;
      }
      enclosed = true;
      // A lone collider is on the way's one layer, which the trigger waits for.
      if (way.body->lone.collider) {
        touches.AddOverlapOfLone(*way.body, fixed);
        return false;
      }
      for (const ColliderState* own : way.body->colliders) {
        if (meeting >> own->layer & 1) touches.AddOverlap(*own, fixed);
      }
      return false;
    };
    if (way.layers & meetFixedTriggers && fewInReach) {
      for (std::size_t i = 0; i < inReach; ++i) {
        const ColliderState& fixed = *_triggersInReach[i];
        if (Scenery::IsNear(fixed, way.outline) && meetFixed(fixed)) nearFew |= 1u << i;
      }
    } else if (way.layers & meetFixedTriggers) {
      scenery.ForEachNear(way.outline, true, meetFixed);
    }
    if (!(way.triggerLayers | (way.layers & nearLayers))) continue;

    for (Sweep& sweep : SweepsOf(way)) {
      const ColliderState& own = *sweep.collider;
      const auto test = [&](const ColliderState& fixed) {
        if (physics.LayersMeet(own.layer, fixed.layer) && sweep.Meets(fixed.shape))
          touches.AddOverlap(own, fixed);
      };
      if (fewInReach) {
        // Those near the outline are all that could be near the sweep.
        for (std::uint32_t near = nearFew; near; near &= near - 1) {
          const ColliderState& fixed = *_triggersInReach[static_cast<std::size_t>(std::countr_zero(near))];
          if (physics.LayersMeet(own.layer, fixed.layer) && sweep.Meets(fixed))
            touches.AddOverlap(own, fixed);
        }
      } else if (own.trigger || (nearLayers >> own.layer & 1)) {
        scenery.ForEachNear(sweep.Bounds(), true, [&](const ColliderState& fixed) {
          if (physics.LayersMeet(own.layer, fixed.layer) && !(enclosed && holds(fixed)) &&
              sweep.Meets(fixed.shape)) {
            touches.AddOverlap(own, fixed);
          }
        });
      }
      if (!own.trigger) continue;

      scenery.ForEachNear(sweep.Bounds(), false, test);
      const LayerMask meeting = physics.LayersMeeting(sweep.layer);
      for (Way& other : _ways) {
        if (other.body == way.body || !(other.layers & meeting) || !sweep.Bounds().Meets(other.outline))
          continue;
        for (Sweep& passing : SweepsOf(other)) {
          if (!physics.LayersMeet(sweep.layer, passing.layer) || !sweep.Bounds().Meets(passing.Bounds()))
            continue;
          if (passing.IsLongerThan(sweep) ? passing.Meets(sweep.End()) : sweep.Meets(passing.End())) {
            touches.AddOverlap(own, *passing.collider);
          }
        }
      }
    }
  }
}

}  // namespace engine
