/*
 * Each component runs an endless routine that draws target sizes every second, while the physics
 * step eases the blocks towards them, so the motion stays smooth though the targets jump. Routine
 * and step share only the size list, which starts empty, so the steps do nothing until the first
 * draw.
 */
#include "game/finishes/shifting_finishes.h"

#include <numeric>

namespace dorvane {
namespace {

std::vector<float> DrawSizes(std::size_t count, float low, float high) {
  std::vector<float> sizes(count);
  for (float& size : sizes) size = Use<Random>().Range(low, high);
  return sizes;
}

Vec3 Eased(Vec3 value, int axis, float goal, float fraction) {
  value[axis] = Lerp(value[axis], goal, fraction);
  return value;
}

}  // namespace

Routine GrowingFinish::SetSizes() {
  for (;;) {
    _blockSizes = DrawSizes(_blocks.size(), _minBlockLong, _maxBlockLong);
    co_await Seconds(1);
  }
}

void GrowingFinish::OnPhysicsStep() {
  for (std::size_t i = 0; i < _blockSizes.size(); ++i) {
    _blocks[i]->SetLocalScale(Eased(_blocks[i]->LocalScale(), 1, _blockSizes[i], 0.04f));
  }
}

Routine ScalingFinish::SetSizes() {
  for (;;) {
    _blockSizes = DrawSizes(_blocks.size(), _minBlockLength, _maxBlockLength);
    // Makes the sizes add up to the fixed length: draws of 1, 2 and 3 with a length of 12 become
    // 2, 4 and 6.
    const float fit =
        std::abs(_maxFinishLength / std::accumulate(_blockSizes.begin(), _blockSizes.end(), 0.0f));
    for (float& size : _blockSizes) size *= fit;
    co_await Seconds(1);
  }
}

void ScalingFinish::OnPhysicsStep() {
  constexpr float Fraction = 0.1f;
  float start = 0;
  for (std::size_t i = 0; i < _blockSizes.size(); ++i) {
    Object& block = *_blocks[i];
    // Block 0 snaps to the start; the others ease to the sum of the target sizes before them.
    block.SetLocalPosition(Eased(block.LocalPosition(), 0, start, i == 0 ? 1 : Fraction));
    block.SetLocalScale(Eased(block.LocalScale(), 0, _blockSizes[i], Fraction));
    start += _blockSizes[i];
  }
}

}  // namespace dorvane
