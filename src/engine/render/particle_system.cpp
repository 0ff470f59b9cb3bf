/*
 * Throws particles in puffs and works out each particle only when it is drawn. `Start` throws the
 * burst, and `OnLateFrame` ages the puffs, drops the spent ones and throws what the rate has made
 * due. `Throw` stores little more than a place, a count and a seed, from which `ParticleOf`
 * repeats the same random draws for every `Submit`. The order of those draws must therefore not
 * depend on age, or particles would change their look in flight.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"

namespace engine {
namespace {

/// The share of its life in which a particle swells to its size.
constexpr float SwellTime = 0.08f;
/// Paper is longer than it is wide.
constexpr float FlutterWidth = 0.62f;

// The queue is given its address, so it has to outlive the call that submits it.
const Material OwnColors;

Vec3 RandomInCone(Random& random, Vec3 direction, float spreadDegrees) {
  // Drawing the cosine evenly spreads the directions evenly over the sphere, where drawing the
  // angle would crowd them round the middle. At 180 degrees it runs from -1 to 1.
  const float along = random.Range(std::cos(Radians(spreadDegrees)), 1.f);
  const float around = random.Range(0.f, 2 * Pi);
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  return Quat(axis::Up, glm::normalize(direction)) *
         Vec3(across * std::cos(around), along, across * std::sin(around));
}

/// How far a thing has come after `age` seconds.
Vec3 Travelled(Vec3 velocity, Vec3 gravity, float drag, float age) {
  if (drag <= 0) return velocity * age + gravity * (age * age / 2);
  // The speed decays exponentially, and this is its integral: with a drag of 2, one second carries
  // a particle as far as 0.43 seconds would without drag. No drag would divide by zero, hence the
  // case above.
  const float coasted = (1 - std::exp(-drag * age)) / drag;
  return velocity * coasted + gravity * ((age - coasted) / drag);
}

}  // namespace

struct ParticleSystem::Particle {
  Vec3 position;
  Vec3 tumbleAxis;
  float angle;
  float size;
  Color color;
};

void ParticleSystem::Play() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::OnEnable() {
  if (style.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  // Unlike `Stop`, this also removes the particles in the air.
  _emitting = false;
  _puffs.clear();
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  const float delta = style.unscaledTime ? Clock::FrameLength : DeltaTime();
  // All puffs age alike and join at the back, so the oldest is in front. The longest lifetime
  // decides when it goes, as by then all its particles are over.
  for (Puff& puff : _puffs) puff.age += delta;
  while (!_puffs.empty() && _puffs.front().age >= style.lifetime.high) _puffs.pop_front();
  if (!_emitting) return;

  // The fraction carries over: at 30 a second and frames of 0.02 seconds, 0.6 throws nothing, then
  // 1.2 throws one and leaves 0.2.
  _owed += style.rate * delta;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Throw(due);
  _emittedFor += delta;
  _emitting = _emittedFor < style.duration;
}

void ParticleSystem::Start() {
  if (!IsLive()) return;
  _emitting = style.rate > 0;
  _emittedFor = 0;
  Throw(style.burst);
}

void ParticleSystem::Throw(int count) {
  if (count <= 0) return;
  const Vec3 position = Owner().Position();
  // Twin systems in different places must not throw the same pattern.
  const auto place = static_cast<uint64_t>(std::llround(position.x * 31 + position.y * 977));
  // Each particle adds its index to this seed, and `_thrown` grows by the count, so the next puff
  // starts where this one's seeds end.
  const uint64_t seed = (place << 24) + _thrown;
  _thrown += count;
  // A puff that follows is kept in the object's space and converted in `Submit`; any other keeps
  // the pose of this moment.
  _puffs.push_back(style.followsObject ? Puff{Vec3(0), NoRotation, count, seed}
                                       : Puff{position, Owner().Rotation(), count, seed});
}

std::optional<ParticleSystem::Particle> ParticleSystem::ParticleOf(const Puff& puff, int index) const {
  Random random(puff.seed + index);
  auto draw = [&](ParticleStyle::Between range) { return random.Range(range.low, range.high); };
  const float life = puff.age / draw(style.lifetime);
  if (life >= 1) return std::nullopt;

  Vec3 birthplace = style.area;
  for (int i = 0; i < 3; ++i) birthplace[i] *= draw({-0.5f, 0.5f});
  Vec3 velocity = puff.rotation * RandomInCone(random, style.direction, style.spread);
  velocity *= draw(style.speed);
  const float spin = draw(style.spin) * (index % 2 ? -1.f : 1.f);

  Particle particle;
  particle.position = puff.origin + puff.rotation * birthplace +
                      Travelled(velocity, axis::Down * style.gravity, style.drag, puff.age);
  particle.tumbleAxis = RandomInCone(random, axis::Up, 180);
  particle.angle = spin == 0 ? 0 : draw({0, 360}) + spin * puff.age;
  // The square holds the shrinking back: with an end size of 0, the last factor is still 0.75 at
  // half its life.
  particle.size =
      draw(style.size) * Lerp(0.4f, 1.f, life / SwellTime) * Lerp(1.f, style.endSize, life * life);
  particle.color = random.Pick(style.colors);
  if (style.fades && !style.mesh) particle.color.a *= 1 - life * life;
  return particle;
}

void ParticleSystem::Submit(RenderQueue& queue) const {
  if (_puffs.empty()) return;
  const float scale = style.followsObject ? std::abs(Owner().WorldScale().x) : 1;
  if (!style.mesh) queue.BeginFlat(style.sprite.texture.get(), Owner().Position());

  for (const Puff& puff : _puffs) {
    for (int index = 0; index < puff.count; ++index) {
      const std::optional<Particle> particle = ParticleOf(puff, index);
      if (!particle) continue;
      const Vec3 position = style.followsObject ? Owner().ToWorld(particle->position) : particle->position;
      const float size = particle->size * scale;
      // Flat particles start from the view's rotation to face the viewer, and spin only within
      // that plane.
      const Quat rotation = style.mesh || style.flutters
                                ? AngleAxis(particle->angle, particle->tumbleAxis)
                                : queue.ViewRotation() * AngleAxis(particle->angle, axis::Forward);
      if (style.mesh) {
        queue.AddMesh(
            {style.mesh.get(), &OwnColors, Compose(position, rotation, Vec3(size)), particle->color});
        continue;
      }
      const Vec3 right = rotation * axis::Right * (style.flutters ? size * FlutterWidth : size);
      const Vec3 down = rotation * axis::Down * size;
      // Half of both sides back from the centre is the top left corner.
      queue.AddQuad(position - (right + down) / 2.f, right, down, particle->color, {0, 0, 1, 1}, style.glow);
    }
  }
}

Sprite SoftDot() {
  return SpriteFromSvg(R"svg(<svg width="64" height="64">
    <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">
      <stop offset="35%" stop-color="#fff"/><stop offset="100%" stop-color="#fff" stop-opacity="0"/>
    </radialGradient><circle cx="32" cy="32" r="31" fill="url(#g)"/></svg>)svg");
}

Sprite Sparkle() {
  return SpriteFromSvg(R"svg(<svg width="64" height="64">
    <path d="M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z" fill="#fff"/></svg>)svg");
}

}  // namespace engine
