#include "engine/physics/detail/trigger_sweep.h"

namespace engine {
namespace {

constexpr float SampleSpacing = 1;
/// A body that got farther than this beyond what its own speed explains was put there, and met nothing
/// between.
constexpr float LongestCarry = 15;
/// Room for the colliders of a busy level's bodies, so that it is not found in the middle of play.
constexpr std::size_t ManySweeps = 1024;

}  // namespace

namespace detail {

/// The way that one collider came in this step. Most meet nothing, so at first only an outline that holds
/// the whole way is worked out; the poses between are sampled when something comes within it.
class Sweep {
 public:
  explicit Sweep(ColliderState& state)
      : collider(&state), ownBody(state.body), layer(state.layer), from(state.body->sweptFrom) {
    constexpr float Slack = 0.01f;
    const BodyState& body = *state.body;
    const Vec3 to = body.pose.position;
    outline = Extent{glm::min(from.position, to), glm::max(from.position, to)}.Grown(body.reach + Slack);
  }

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
  /// The collider where the body is now.
  const Shape& End() {
    if (!_sampled) Sample();
    return _end;
  }
  bool IsLongerThan(Sweep& other) {
    if (!_sampled) Sample();
    if (!other._sampled) other.Sample();
    return _samples > other._samples;
  }

  ColliderState* collider;
  /// The collider's, kept here so that a trigger looking over every sweep need not reach for them.
  const BodyState* ownBody;
  int layer;
  /// Where the body was when triggers were last tested.
  Pose from;
  /// Holds every pose of the way, with room to spare: the line between its ends, widened by the body's reach.
  Extent outline;

 private:
  void Sample() {
    _sampled = true;
    const ColliderState& state = *collider;
    const BodyState& body = *state.body;
    _end = state.shapeOnBody.PlacedBy(body.pose);
    _bounds = _end.Bounds();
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
    const BodyState& body = *collider->body;
    const float t = static_cast<float>(sample) / static_cast<float>(_samples);
    return collider->shapeOnBody.PlacedBy(
        {Lerp(from.position, body.pose.position, t), Lerp(from.rotation, body.pose.rotation, t)});
  }

  bool _sampled = false;
  Shape _end;
  int _samples = 1;
  Extent _bounds;
};

}  // namespace detail

using detail::Sweep;

TriggerSweep::TriggerSweep() { _sweeps.reserve(ManySweeps); }
TriggerSweep::~TriggerSweep() = default;

void TriggerSweep::Run(std::list<BodyState>& bodies, const Scenery& scenery, const Physics& physics,
                       Touches& touches) {
  std::vector<Sweep>& sweeps = _sweeps;
  sweeps.clear();
  // Each sweep keeps where its body came from, so that the next can begin from here at once.
  for (BodyState& body : bodies) {
    for (ColliderState* collider : body.colliders) sweeps.emplace_back(*collider);
    body.sweptFrom = body.pose;
  }

  // Most of what flies is on layers that no trigger standing in the scenery waits for.
  const LayerMask fixedTriggers = scenery.TriggerLayers();
  LayerMask meetFixedTriggers = 0;
  for (int layer = 0; layer < Object::LayerCount; ++layer) {
    for (int other = 0; other < Object::LayerCount; ++other) {
      if ((fixedTriggers >> other & 1) && physics.LayersMeet(layer, other))
        meetFixedTriggers |= LayerMask{1} << layer;
    }
  }

  for (Sweep& sweep : sweeps) {
    const ColliderState& own = *sweep.collider;
    const auto test = [&](const ColliderState& fixed) {
      if (physics.LayersMeet(own.layer, fixed.layer) && sweep.Meets(fixed.shape))
        touches.AddOverlap(own, fixed);
    };
    bool near = own.trigger;
    if (!near && (meetFixedTriggers >> own.layer & 1)) {
      scenery.ForEachNear(sweep.outline, true, [&](const ColliderState& fixed) {
        near |= physics.LayersMeet(own.layer, fixed.layer);
      });
    }
    if (near) scenery.ForEachNear(sweep.Bounds(), true, test);
    if (!own.trigger) continue;

    scenery.ForEachNear(sweep.Bounds(), false, test);
    for (Sweep& other : sweeps) {
      if (other.ownBody == sweep.ownBody || !physics.LayersMeet(sweep.layer, other.layer)) continue;
      if (!sweep.Bounds().Meets(other.outline) || !sweep.Bounds().Meets(other.Bounds())) continue;
      if (other.IsLongerThan(sweep) ? other.Meets(sweep.End()) : sweep.Meets(other.End())) {
        touches.AddOverlap(own, *other.collider);
      }
    }
  }
}

}  // namespace engine
