// The shapes of a change over time.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  In,       ///< Starts slowly.
  Out,      ///< Ends slowly.
  InOut,    ///< Both; back and forth, it is a sine wave.
  InBack,   ///< Winds up before it goes.
  OutBack,  ///< Overshoots and settles.
  OutElastic,
  OutBounce,
  Step,  ///< Holds, then jumps at the end.
};

/// How far the change has come at `t`, which is held within 0 and 1. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
