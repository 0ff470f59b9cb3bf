// Blends of poses four at a time, for the pass that shows every body between two steps. Each lane goes
// through the same operations in the same order as Lerp, and so gives the very bits that Lerp gives, signs of
// zeros too; the four share the waits on their roots and divisions, which one alone would wait for in turn.
#pragma once

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "engine/physics/shape.h"

namespace engine {

#if defined(__SSE2__)
namespace pose_blend {

// A turn is read as the four floats x, y, z, w, and a position as the four from its x: the fourth is the x of
// the turn that follows it.
static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
static_assert(offsetof(Pose, rotation) == sizeof(Vec3));

/// One part of four vectors, one vector to a lane.
struct Parts {
  __m128 x, y, z, w;
};

/// The four floats from each of `from`.
inline Parts Across(const std::array<const float*, 4>& from) {
  __m128 x = _mm_loadu_ps(from[0]), y = _mm_loadu_ps(from[1]), z = _mm_loadu_ps(from[2]),
         w = _mm_loadu_ps(from[3]);
  _MM_TRANSPOSE4_PS(x, y, z, w);
  return {x, y, z, w};
}

/// Each lane's four floats, from each of `into` on.
inline void Apart(Parts parts, const std::array<float*, 4>& into) {
  _MM_TRANSPOSE4_PS(parts.x, parts.y, parts.z, parts.w);
  _mm_storeu_ps(into[0], parts.x);
  _mm_storeu_ps(into[1], parts.y);
  _mm_storeu_ps(into[2], parts.z);
  _mm_storeu_ps(into[3], parts.w);
}

/// As a turn's dot product: the sum of the products of w and x with that of y and z.
inline __m128 Dot(const Parts& a, const Parts& b) {
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(a.w, b.w), _mm_mul_ps(a.x, b.x)),
                    _mm_add_ps(_mm_mul_ps(a.y, b.y), _mm_mul_ps(a.z, b.z)));
}

}  // namespace pose_blend

/// Each of `blended` as {Lerp(from[i]->position, to[i]->position, t), Lerp(from[i]->rotation,
/// to[i]->rotation, t)}. Always inline: a call, with its poses handed over in memory, costs a good share of
/// what the four save.
[[gnu::always_inline]] inline void BlendFour(const std::array<const Pose*, 4>& from,
                                             const std::array<const Pose*, 4>& to, float t,
                                             std::array<Pose, 4>& blended) {
  using namespace pose_blend;
  t = Clamp01(t);
  const __m128 share = _mm_set1_ps(t), rest = _mm_set1_ps(1 - t), zero = _mm_setzero_ps();
  const auto parts = [](const std::array<const Pose*, 4>& poses, auto part) {
    return Across({&(poses[0]->*part).x, &(poses[1]->*part).x, &(poses[2]->*part).x, &(poses[3]->*part).x});
  };

  // Positions first: the fourth float of each lands on the x of the turn after it, which is written next.
  const Parts near = parts(from, &Pose::position), far = parts(to, &Pose::position);
  const auto along = [&](__m128 a, __m128 b) { return _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), share)); };
  Apart({along(near.x, far.x), along(near.y, far.y), along(near.z, far.z), zero},
        {&blended[0].position.x, &blended[1].position.x, &blended[2].position.x, &blended[3].position.x});

  // The short way round: the far turn's sign flipped where the two point apart.
  const Parts a = parts(from, &Pose::rotation);
  Parts b = parts(to, &Pose::rotation);
  const __m128 flip = _mm_and_ps(_mm_cmplt_ps(Dot(a, b), zero), _mm_set1_ps(-0.0f));
  b = {_mm_xor_ps(b.x, flip), _mm_xor_ps(b.y, flip), _mm_xor_ps(b.z, flip), _mm_xor_ps(b.w, flip)};
  const auto mix = [&](__m128 one, __m128 other) {
    return _mm_add_ps(_mm_mul_ps(one, rest), _mm_mul_ps(other, share));
  };
  const Parts turn{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)};

  // Normalised as one over the length times each part; with no length, no turn at all.
  const __m128 length = _mm_sqrt_ps(Dot(turn, turn));
  const __m128 none = _mm_cmple_ps(length, zero), inverse = _mm_div_ps(_mm_set1_ps(1), length);
  const auto scale = [&](__m128 part, __m128 instead) {
    return _mm_or_ps(_mm_andnot_ps(none, _mm_mul_ps(part, inverse)), _mm_and_ps(none, instead));
  };
  Apart({scale(turn.x, zero), scale(turn.y, zero), scale(turn.z, zero), scale(turn.w, _mm_set1_ps(1))},
        {&blended[0].rotation.x, &blended[1].rotation.x, &blended[2].rotation.x, &blended[3].rotation.x});
}

#else

/// The same, one at a time.
inline void BlendFour(const std::array<const Pose*, 4>& from, const std::array<const Pose*, 4>& to, float t,
                      std::array<Pose, 4>& blended) {
  for (std::size_t i = 0; i < 4; ++i) {
    blended[i] = {Lerp(from[i]->position, to[i]->position, t), Lerp(from[i]->rotation, to[i]->rotation, t)};
  }
}

#endif

}  // namespace engine
