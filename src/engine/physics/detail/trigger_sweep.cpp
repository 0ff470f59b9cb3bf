#include "engine/physics/detail/trigger_sweep.h"

namespace engine {
namespace {

constexpr float SampleSpacing = 1;
/// A body that got farther than this beyond what its own speed explains was put there, and met nothing
/// between.
constexpr float LongestCarry = 15;

}  // namespace

namespace detail {

/// The way that one collider came in this step.
class Sweep {
 public:
  explicit Sweep(ColliderState& state) : collider(&state), bounds(state.shape.Bounds()) {
    const BodyState& body = *state.body;
    const float moved = Distance(body.sweptFrom.position, body.pose.position);
    const Quat turn = body.pose.rotation * glm::conjugate(body.sweptFrom.rotation);
    const float turned = 2 * std::asin(std::min(glm::length(Vec3{turn.x, turn.y, turn.z}), 1.0f));
    const float travel = moved + turned * body.Reach();
    const float ownTravel = Clock::StepLength * (glm::length(body.body.Velocity()) +
                                                 glm::length(body.body.AngularVelocity()) * body.Reach());
    if (travel > ownTravel * 2 + LongestCarry) return;
    _samples = std::max(static_cast<int>(std::ceil(travel / SampleSpacing)), 1);
    for (int i = 1; i < _samples; ++i) bounds = bounds.Joined(At(i).Bounds());
  }

  bool Meets(const Shape& other) const {
    for (int i = _samples; i > 0; --i) {
      if (At(i).Overlaps(other)) return true;
    }
    return false;
  }
  bool IsLongerThan(const Sweep& other) const { return _samples > other._samples; }

  ColliderState* collider;
  Extent bounds;

 private:
  Shape At(int sample) const {
    if (sample == _samples) return collider->shape;
    const BodyState& body = *collider->body;
    const float t = static_cast<float>(sample) / static_cast<float>(_samples);
    return collider->shapeOnBody.PlacedBy({Lerp(body.sweptFrom.position, body.pose.position, t),
                                           Lerp(body.sweptFrom.rotation, body.pose.rotation, t)});
  }

  int _samples = 1;
};

}  // namespace detail

using detail::Sweep;

TriggerSweep::TriggerSweep() = default;
TriggerSweep::~TriggerSweep() = default;

void TriggerSweep::Run(std::list<BodyState>& bodies, const Scenery& scenery, const Physics& physics,
                       Touches& touches) {
  std::vector<Sweep>& sweeps = _sweeps;
  sweeps.clear();
  for (BodyState& body : bodies) {
    for (ColliderState* collider : body.colliders) sweeps.emplace_back(*collider);
  }

  for (const Sweep& sweep : sweeps) {
    const ColliderState& own = *sweep.collider;
    const auto test = [&](const ColliderState& fixed) {
      if (physics.LayersMeet(own.layer, fixed.layer) && sweep.Meets(fixed.shape))
        touches.AddOverlap(own, fixed);
    };
    scenery.ForEachNear(sweep.bounds, true, test);
    if (!own.trigger) continue;

    scenery.ForEachNear(sweep.bounds, false, test);
    for (const Sweep& other : sweeps) {
      const ColliderState& moving = *other.collider;
      if (!sweep.bounds.Meets(other.bounds) || moving.body == own.body) continue;
      if (!physics.LayersMeet(own.layer, moving.layer)) continue;
      if (other.IsLongerThan(sweep) ? other.Meets(own.shape) : sweep.Meets(moving.shape)) {
        touches.AddOverlap(own, moving);
      }
    }
  }
  for (BodyState& body : bodies) body.sweptFrom = body.pose;
}

}  // namespace engine
