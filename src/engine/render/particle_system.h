// Bursts and streams of small things: sparks, dust, confetti.
//
//   object.Add<ParticleSystem>(ParticleStyle{.burst = 20, .speed{8, 14}, .gravity = 40, .colors{gold,
//   White}});
//
// A particle's whole path follows from its seed and its age, so nothing is simulated: a frame that is not
// drawn only counts time. The seeds are the system's own, never the game's random source.
#pragma once

#include <deque>
#include <limits>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

struct ParticleStyle {
  /// Each particle draws its own value between the two.
  struct Between {
    float low = 0, high = 0;
  };

  int burst = 0;   ///< Thrown at once by `Play`.
  float rate = 0;  ///< Thrown each second after that, until `duration` is over or `Stop`.
  float duration = std::numeric_limits<float>::infinity();
  bool playOnEnable = false;

  Between lifetime{0.5f, 0.9f};
  Between speed{4, 8};
  Vec3 direction{0, 1, 0};  ///< In the object's space.
  float spread = 180;       ///< Degrees away from `direction`; 180 is all round.
  Vec3 area{0};             ///< The size of the box in which they are born.
  float gravity = 0;        ///< Pulls down; smoke takes a negative one.
  float drag = 0;           ///< How quickly they lose speed, each second.

  Between size{0.3f, 0.6f};
  float endSize = 0;  ///< The share of its size that a particle ends with.
  Between spin;       ///< Degrees a second, either way.
  std::vector<Color> colors{White};
  bool fades = false;

  /// They are lit, tumbling copies of `mesh`; else `sprite`; else plain squares.
  MeshPtr mesh;
  Sprite sprite;
  bool flutters = false;  ///< A flat particle tumbles like paper instead of facing the viewer.
  float glow = 0;         ///< From 0, which covers what is behind, to 1, which only adds light.

  /// They move, turn and scale with the object, as they must in the interface. Otherwise they stay in the
  /// world where they were thrown, whatever the object's scale.
  bool followsObject = false;
  bool unscaledTime = false;
};

class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

  /// These two also reach the systems below this object. Particles already thrown live out their time.
  void Play();
  void Stop();
  /// Still throwing, or some are still in the air.
  bool IsPlaying() const { return _emitting || !_puffs.empty(); }

  void Submit(RenderQueue& queue) const override;

  ParticleStyle style;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  /// The particles that were thrown in one frame.
  struct Puff {
    Vec3 origin;
    Quat rotation;
    int count;
    uint64_t seed;
    float age = 0;
  };
  struct Particle;

  void Start();
  void Throw(int count);
  std::optional<Particle> ParticleOf(const Puff& puff, int index) const;

  std::deque<Puff> _puffs;
  bool _emitting = false;
  float _emittedFor = 0;
  float _owed = 0;
  uint64_t _thrown = 0;
};

/// A white disc with a soft edge, for dust, smoke and glows.
Sprite SoftDot();
/// A white four-pointed glint.
Sprite Sparkle();

}  // namespace engine
