// The finishes that are a row of reward blocks. The best block is far, but not the farthest: a full hold
// overshoots.
#include "content/finishes/finish_kit.h"
#include "content/finishes/finishes.h"
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/things.h"
#include "content/theme.h"
#include "game/finishes/shifting_finishes.h"

namespace dorvane::content {
namespace {

constexpr float BlockLength = 11, BlockHeight = 12, LastBlockLength = 70;
constexpr std::array Colors{theme::Neutral, theme::Diamond, theme::Go,     theme::Shop,
                            theme::Gold,    theme::Pink,    theme::Special};
using Rewards = std::array<int, Colors.size()>;
constexpr float RowLength = BlockLength * (Colors.size() - 1);

/// Returns the blocks but the last, which is long enough to catch any overshoot.
std::vector<Handle<Object>> BuildRow(Object& finish, const Rewards& rewards, bool multiplies = false) {
  BeginFinish(finish, RunUp + RowLength + LastBlockLength);
  Object& row = finish.AddChild("Row", {RunUp, -BlockHeight, 0});
  AddCliff(row, RowLength + LastBlockLength);
  std::vector<Handle<Object>> blocks;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const Vec2 size{i + 1 < rewards.size() ? BlockLength : LastBlockLength, BlockHeight};
    const Vec3 foot{BlockLength * static_cast<float>(i), 0, 0};
    blocks.push_back(AddRewardBlock(row, {rewards[i], Colors[i], multiplies}, foot, size).Owner().Parent());
  }
  blocks.pop_back();
  return blocks;
}

/// A blade may come to lie on a block that never stops moving.
void LetTheBladeLand(Object& finish) {
  for (const auto& block : finish.GetAllInChildren<SimpleFinish>()) block->_allowStickCollision = true;
}

}  // namespace

void BuildPlainFinish(Object& finish) { BuildRow(finish, {20, 30, 50, 75, 100, 50, 30}); }

void BuildGrowingFinish(Object& finish) {
  auto& growing = finish.Add<GrowingFinish>();
  growing._blocks = BuildRow(finish, {30, 50, 75, 100, 150, 75, 40});
  growing._minBlockLong = BlockHeight - 4;
  growing._maxBlockLong = BlockHeight + 2;
  LetTheBladeLand(finish);
}

void BuildScalingFinish(Object& finish) {
  auto& scaling = finish.Add<ScalingFinish>();
  scaling._blocks = BuildRow(finish, {30, 50, 75, 100, 150, 75, 40});
  scaling._maxFinishLength = RowLength;
  scaling._minBlockLength = 8;
  scaling._maxBlockLength = 16;
}

/// Its blocks multiply the diamonds picked up. It holds some itself, so that no crystal level is without.
void BuildCrystalFinish(Object& finish) {
  BuildRow(finish, {1, 1, 2, 2, 3, 2, 1}, true);
  for (const float x : {8.0f, 13.0f, 18.0f}) BuildDiamond(finish.AddChild("Diamond", {x, 4, 0}));
}

}  // namespace dorvane::content
