// Things to pick up: rows of diamonds, the big crystal and the dice.
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/things.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/cutting/crystals.h"
#include "game/cutting/diamond.h"
#include "game/cutting/obstacle_cube_counter.h"

namespace dorvane::content {
namespace {

/// The "+1" that rises where a diamond counted.
void AddCounter(Object& diamond) {
  // Stays inactive until the diamond counts. The clip destroys the counter at 0.7 s, just as the
  // sign reaches scale 0, so it can serve only once.
  Object& counter = diamond.AddChild("DiamondCounterObject").SetActive(false);
  AddSign(counter, "+1", 3.2f, Vec3{0});
  counter.Add<Animator>(Clip()
                            .Move("Sign", {{0, Vec3{0}}, {0.7f, {0, 7, 0}, Ease::Out}})
                            .Scale("Sign", {{0, 0.3f}, {0.15f, 1, Ease::OutBack}, {0.5f, 1}, {0.7f, 0}})
                            .Call(0.7f, "", [](Object& self) { self.Destroy(); }));
}

// The tag, the sensor and the Diamond sit on the object itself and the mesh on its child "Look".
// The animator turns and bobs only that child, so the sensor keeps still.
Object& BuildPickup(Object& object, const MeshPtr& mesh, Vec3 reach, float delay) {
  AddSensor(object.SetTag(tag::Diamond), reach);
  Object& look = object.AddChild("Look");
  look.Add<MeshRenderer>(mesh, Use<LevelMaterials>().diamond);
  AddCounter(object);
  object.Add<Animator>(Clip().Spin("Look", {0, 180, 0}, 1.6f).Bob("Look", {0, 0.8f, 0}, 1.6f).Looping());
  auto& diamond = object.Add<Diamond>();
  diamond._diamondObj = look;
  diamond._animatorTimer = delay;
  return look;
}

/// Loose diamonds are thrown towards the camera, off the road. This is the ground that they land on there.
void AddCatcher(Object& thing) {
  // Subtracting the thing's own height keeps the catcher's top level with the segment's origin:
  // for a thing at y 10 the centre lies at 10 - 32 = -22, and half of 44 above that is 0. For a
  // thing at z 0, the near edge is 2 units beyond the road.
  Object& catcher = thing.AddChild("Catcher", {0, -thing.LocalPosition().y - 22, -RoadWidth / 2 - 102});
  catcher.SetTag(tag::Ground).Add<BoxCollider>(Vec3{80, 44, 200}).SetTrigger();
}

void CrystalCluster(MeshBuilder& m) {
  const auto shard = [&](float radius, float height) -> MeshBuilder::Part& {
    return m.Lathe({{0, -height / 2}, {radius, -height / 5}, {radius, height / 4}, {0, height / 2}},
                   {Rgb(0xb4ccff), White}, 6);
  };
  shard(3.6f, 17);
  // The order matters: the shard is first raised by half its height, so that it leans about its
  // foot and not its middle, then it is set low on the big one and copied around it.
  shard(1.8f, 9).At({0, 4.5f, 0}).Turned({0, 0, -42}).At({0.5f, -5, 0}).Around(3, Axis::Y);
}

void Die(MeshBuilder& m) {
  m.BevelBox(Vec3{7}, 0.8f, White);
  // Each entry holds a turn and the pips of one face. All pips are laid out on the front, at z
  // -3.5, half the die's width, and then turned into place. Opposite faces add up to seven: 5 and
  // 2, 3 and 4, 1 and 6.
  const std::pair<Vec3, std::vector<Vec2>> faces[] = {
      {{0, 0, 0}, {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {0, 0}}},
      {{0, 180, 0}, {{-1, -1}, {1, 1}}},
      {{0, 90, 0}, {{-1, -1}, {0, 0}, {1, 1}}},
      {{0, -90, 0}, {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}},
      {{90, 0, 0}, {{0, 0}}},
      {{-90, 0, 0}, {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}}};
  for (const auto& [turn, pips] : faces) {
    for (const Vec2 pip : pips)
      m.Cylinder(0.7f, 0.3f, theme::Special, 8).Turned({90, 0, 0}).At({pip * 1.7f, -3.5f}).Turned(turn);
  }
}

}  // namespace

void BuildDiamond(Object& diamond, float delay) { BuildPickup(diamond, DiamondMesh(), Vec3{3.4f}, delay); }

Blueprint ReadDiamonds(const Json& entry) {
  const int count = entry.At("count").AsInt();
  const Vec3 step = entry.Find("step") ? ReadPoint(entry.At("step")) : Vec3{5, 0, 0};
  const float arch = NumberOr(entry, "arch", 0);
  const bool falling = entry.Find("falling") && entry.At("falling").AsBool();
  return [=](Object& thing) {
    for (int i = 0; i < count; ++i) {
      const auto index = static_cast<float>(i);
      // Runs from 0 to 1 over the row. A single diamond gets 0, which avoids dividing by zero.
      const float along = count > 1 ? index / static_cast<float>(count - 1) : 0;
      // The arch is a parabola that is 0 at both ends and reaches its full height in the middle:
      // five diamonds with an arch of 6 are raised by 0, 4.5, 6, 4.5 and 0.
      Object& diamond = thing.AddChild("Diamond", step * index + axis::Up * (arch * 4 * along * (1 - along)));
      // Each diamond has a slightly longer delay than the one before it.
      BuildDiamond(diamond, index * 0.15f);
      diamond.Require<Diamond>().SetCanFall(falling);
    }
    // One catcher serves the whole row.
    if (falling) AddCatcher(thing);
  };
}

Blueprint ReadBigCrystal(const Json&) {
  return [](Object& thing) {
    BuildPickup(thing, CachedMesh("big crystal", CrystalCluster), {8, 16, 8}, 0);
    // Called with an object that exists already, which it shrinks and makes into an ordinary
    // diamond.
    thing.Add<BigCrystal>().littleCrystal = [](Object& little) { BuildDiamond(little.SetLocalScale(0.7f)); };
    AddCatcher(thing);
  };
}

/// A die on a column of diamonds.
Blueprint ReadDice(const Json& entry) {
  return [count = static_cast<int>(NumberOr(entry, "count", 4))](Object& thing) {
    constexpr float Spacing = 3.8f;
    // Height is the centre of the next diamond, and the loop leaves it one step above the last.
    // Four diamonds lie at 1.9, 5.7, 9.5 and 13.3, which leaves 17.1 and puts the die's centre at
    // 19.6.
    float height = Spacing / 2;
    for (int i = 0; i < count; ++i, height += Spacing) {
      Object& diamond = thing.AddChild("Diamond", {0, height, 0});
      BuildDiamond(diamond);
      diamond.Add<CutableDiamond>();
    }
    Object& die =
        AddModel(thing, "Die", Die).SetLocalPosition({0, height + 2.5f, 3}).SetLayer(layer::Garbage);
    die.Add<BoxCollider>(Vec3{7});
    // While kinematic, the die is not pulled down by gravity and hangs above the column.
    die.Add<Body>(5).SetKinematic(true);
    die.Add<Dice>();
    thing.Add<FullCutedObstacle>();
    thing.Add<ObstacleCubeCounter>().allCubesCutObject = thing;
  };
}

}  // namespace dorvane::content
