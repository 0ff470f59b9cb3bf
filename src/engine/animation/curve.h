// A value over time, given by keys in order of time: `{{0, 0}, {0.3f, 1, Ease::OutBack}}`.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/easing.h"

namespace engine {

template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOut;  ///< Of the way from the key before to this one.
};

template <class T>
using Keys = std::vector<Key<T>>;
using Curve = Keys<float>;

/// Before the first key and after the last, their values hold. There must be at least one.
template <class T>
T Evaluate(const Keys<T>& keys, float time) {
  if (time < keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key<T>&from = keys[i - 1], &to = keys[i];
    if (time >= to.time) continue;
    return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

}  // namespace engine
