/*
 * Builds the goblin from a table of parts, as a set of jointed bodies under one rig. AddEnemy
 * first makes a body for each row and then links them, so the order of the table matters:
 * `hangsFrom` is an index into it, and the last two rows are treated as standing up. EnemyKill
 * holds the bodies in the same order. An Animator plays the taunts on the rig and the head, which
 * it finds by name.
 */
#include "content/models/enemy.h"

#include "content/models/props.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/obstacles/enemies.h"
#include "game/utilities/hinge_joint_fix.h"

namespace dorvane::content {
namespace {

constexpr Color Hide = Rgb(0x8fd64c), Tunic = theme::Special;

struct BodyPart {
  // "Head" is special: AddPart compares against it, and the taunts use it in a path.
  const char* name;
  /// Where it is jointed to the part that it hangs from, which comes later in the list.
  Vec3 joint;
  // The full size of the look. For the head it sets just the collider, as the mesh has its own
  // shape.
  Vec3 size;
  Color color;
  // Index in Parts, or -1 for the chest, which hangs from nothing. LeftHand has 4, the left arm,
  // and that has 7, the chest.
  int hangsFrom;
};

// All hang down from their joints but the last two, the chest and the head.
const BodyPart Parts[] = {{"LeftLeg", {0.8f, 2, 0}, {1.1f, 2, 1.2f}, Hide, 6},
                          {"RightLeg", {-0.8f, 2, 0}, {1.1f, 2, 1.2f}, Hide, 6},
                          {"LeftHand", {2.1f, 3, 0}, {1, 1, 1}, Hide, 4},
                          {"RightHand", {-2.1f, 3, 0}, {1, 1, 1}, Hide, 5},
                          {"LeftArm", {2.1f, 4.7f, 0}, {0.9f, 1.7f, 0.9f}, Hide, 7},
                          {"RightArm", {-2.1f, 4.7f, 0}, {0.9f, 1.7f, 0.9f}, Hide, 7},
                          {"Hips", {0, 2.9f, 0}, {3, 0.9f, 2}, Wood, 7},
                          {"Chest", {0, 2.9f, 0}, {3.1f, 2, 2.1f}, Tunic, -1},
                          {"Head", {0, 4.9f, 0}, build::HeadSize, Hide, 7}};

void GoblinHead(MeshBuilder& m) {
  Skull(m, Hide);
  m.Cone(0.9f, 2.6f, Hide, 4).Turned({0, 0, -70}).At({3, 2.4f, 0}).Mirrored(Axis::X);
  m.Box({0.9f, 0.8f, 0.2f}, theme::Gold).At({0.9f, 1.9f, build::FaceDepth}).Mirrored(Axis::X);
  // The pupils are 0.3 deep against 0.2 for the eyes, so they stand out 0.05 in front of them.
  m.Box({0.35f, 0.6f, 0.3f}, theme::Ink).At({0.8f, 1.85f, build::FaceDepth}).Mirrored(Axis::X);
  m.Box({1.4f, 0.35f, 0.3f}, theme::Ink)
      .Turned({0, 0, 22})
      .At({0.9f, 2.5f, build::FaceDepth})
      .Mirrored(Axis::X);
  m.Box({2.2f, 0.5f, 0.2f}, theme::Ink).At({0, 0.8f, build::FaceDepth});
  m.Cone(0.3f, 0.8f, White, 4).At({0.75f, 1.05f, build::FaceDepth - 0.1f}).Mirrored(Axis::X);
}

Object& AddPart(Object& rig, const BodyPart& part, bool standsUp) {
  // The origin is the joint, so the middle lies half a height away: +1 for the chest, which is 2
  // high, and -1 for a leg of the same height.
  const Vec3 center{0, part.size.y / (standsUp ? 2 : -2), 0};
  Object& object = rig.AddChild(part.name, part.joint).SetLayer(layer::Garbage);
  if (object.Name() == "Head") {
    object.Add<MeshRenderer>(CachedMesh("Goblin head", GoblinHead));
    object.Add<HingeJointFix>();
  } else {
    // The stretched cube is a child of its own, so that the part keeps a scale of one and its
    // collider size is not multiplied a second time.
    object.AddChild("Look", center)
        .SetLocalScale(part.size)
        .Add<MeshRenderer>(UnitCube(), MakeMaterial({.tint = part.color}));
  }
  object.Add<BoxCollider>(part.size * 0.85f, center);
  return object;
}

StateMachine Taunts() {
  constexpr float Length = 1.2f;
  const char *rig = "metarig_enemy", *head = "metarig_enemy/Head";
  // The shorter periods, 0.4 s and 0.6 s, go into the 1.2 s of a pose a whole number of times.
  Clip poses[] = {Clip().Sway(head, {0, 0, 14}, Length), Clip().Bob(rig, {0, 2, 0}, Length / 3),
                  Clip().Sway(rig, {0, 35, 0}, Length), Clip().Sway(head, {0, 30, 0}, Length / 2),
                  Clip().Sway(rig, {0, 0, 9}, Length / 2)};
  StateMachine machine;
  for (int number = 0; Clip & pose : poses) {
    const std::string name = fmt::format("Pose{}", number);
    // A pose calls ChangeNumber as it ends, and the next is entered from any state once "Number"
    // equals its index. The index goes up only here, after the name was made from it.
    machine.State(name, pose.Lasting(Length).Call(Length, "", &EnemyKill::ChangeNumber))
        .Go(StateMachine::Any, name,
            {.parameter = "Number", .equals = static_cast<float>(number++), .atEnd = true, .fade = 0.2f});
  }
  return machine;
}

}  // namespace

Object& AddEnemy(Object& parent, Vec3 position, bool vanishes) {
  Object& enemy = parent.AddChild("Enemy", position).SetLocalRotation(Euler(0, 25, 0)).SetLocalScale(1.15f);
  // Centred at half its height, so the trigger stands on the ground with the goblin.
  enemy.Add<BoxCollider>(Vec3{8, 9, 6}, Vec3{0, 4.5f, 0}).SetTrigger();
  Object& rig = enemy.AddChild("metarig_enemy");
  auto& kill = enemy.Add<EnemyKill>();
  for (const BodyPart& part : Parts) {
    // The count before the new body is added equals the row's index, so rows 7 and 8, chest and
    // head, stand up.
    kill._rigidbodies.emplace_back(AddPart(rig, part, kill._rigidbodies.size() >= 7).Add<Body>(0.4f));
  }
  // A second pass is needed because a part hangs from one later in the list: LeftLeg, row 0, is
  // joined to row 6.
  for (std::size_t i = 0; i < std::size(Parts); ++i) {
    if (Parts[i].hangsFrom < 0) continue;
    kill._rigidbodies[i]->Owner().Add<Joint>(kill._rigidbodies[static_cast<std::size_t>(Parts[i].hangsFrom)]);
  }
  enemy.Add<Animator>(Taunts());
  if (vanishes) {
    // A copy of the shared style, so the changes stay with this goblin.
    ParticleStyle smoke = DustPuff();
    smoke.burst = 30;
    smoke.colors = {Hide, Tunic, White};
    AddParticles(enemy, "Smoke", smoke, {0, 4, 0});
    enemy.Add<BoomAfterKill>();
  }
  return enemy;
}

}  // namespace dorvane::content
