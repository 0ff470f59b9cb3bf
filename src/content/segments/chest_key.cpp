/*
 * Builds a chest key from two copies of one golden model: a floating one that waits in the level,
 * and a second, switched off, that plays the flight after the key is taken. ChestRoomKey, on the
 * root with the sensor, gets handles to both and to a burst of sparks.
 */
#include "content/segments/chest_key.h"

#include "content/models/props.h"
#include "content/models/treasure.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/chests/chest_room_key.h"
#include "game/hero/stick.h"

namespace dorvane::content {
namespace {

// Scales the model and also sets the height of the sensor and of the glints' area, so the three
// change together.
constexpr float KeyLength = 8;

Object& AddGoldenKey(Object& parent) {
  Object& model = parent.AddChild("Model").SetLocalScale(KeyLength);
  model.Add<MeshRenderer>(KeyMesh(), MakeMaterial({.emission = Rgb(0x3a2a00), .glossiness = 1}));
  return model;
}

}  // namespace

void BuildChestKey(Object& key) {
  AddSensor(key.SetTag(tag::Key), {5, KeyLength, 6});
  auto& logic = key.Add<ChestRoomKey>();
  // Read once, while the key is built, so the hero has to exist before it.
  logic._hero = Stick::Instance;

  Object& floating = key.AddChild("Floating");
  // Turn and bob both take 2.4 s, so the loop closes without a jump. The animator is on the model,
  // so the glints, children of the floating node, do not spin.
  AddGoldenKey(floating).Add<Animator>(Clip().Spin("", {0, 360, 0}, 2.4f).Bob("", {0, 1, 0}, 2.4f).Looping());
  AddParticles(floating, "Glints",
               {.rate = 7,
                .playOnEnable = true,
                .speed{0.5f, 2},
                .area{7, KeyLength, 4},
                .size{1.8f, 3.2f},
                .colors{theme::Gold, White},
                .sprite = Sparkle()});
  logic._keyObject = floating;

  // Once it is taken, it whirls up and away.
  Object& taken = key.AddChild("Taken").SetActive(false);
  AddGoldenKey(taken);
  taken.Add<Animator>(Clip()
                          .Move("", {{0, Vec3{0}}, {0.9f, {0, 16, 0}, Ease::Out}})
                          .Spin("", {0, 1080, 0}, 0.9f)
                          .Scale("", {{0, 1}, {0.25f, 1.6f, Ease::Out}, {0.9f, 0, Ease::In}}));
  logic._bacgroundAniamtion = taken;

  ParticleStyle burst = Sparks(theme::Gold);
  burst.burst = 28;
  burst.speed = {20, 44};
  // Hung on the root, not on the floating part, so that hiding that part does not cut the sparks
  // off.
  logic._particle = AddParticles(key, "Burst", burst);
}

}  // namespace dorvane::content
