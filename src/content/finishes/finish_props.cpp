/*
 * Builds the zones, signs and props that several finishes share, and keeps the prize tag beside
 * the hero. Things that wait for a moment in play are made switched off: the tag until Show wakes
 * it, the hand and the chest's animator until the finish enables them. Once awake, the tag places
 * itself anew after each frame from the hero and the main camera, so both must exist by then.
 */
#include "content/finishes/finish_props.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/hero/control.h"

namespace dorvane::content {
namespace {

// Body, lid and hinge are all measured from this, so they still fit if it changes.
constexpr Vec3 ChestSize{10, 4.6f, 7};

void ChestBody(MeshBuilder& m) {
  m.BevelBox(ChestSize, 0.4f, {Wood.Darker(0.15f), Wood}).On(Vec3{0});
  m.Box({1.1f, ChestSize.y + 0.1f, ChestSize.z + 0.4f}, theme::Gold).On({3.2f, 0, 0}).Mirrored(Axis::X);
  m.Gem(1.5f, 2.4f, theme::Diamond).At({-1.8f, ChestSize.y, 0}).Repeated(3, {1.8f, 0.1f, 0});
}

/// About its hinge.
void ChestLid(MeshBuilder& m) {
  // The lid reaches from its hinge towards -z. BuildChest puts the hinge at z 3.5, so the lid's
  // middle, at -3.5 from there, comes to lie over the chest's.
  const float middle = -ChestSize.z / 2;
  m.BevelBox({ChestSize.x + 0.3f, 3.2f, ChestSize.z + 0.3f}, 1, Wood.Lighter(0.15f)).On({0, -0.3f, middle});
  m.BevelBox({1.2f, 3.5f, ChestSize.z + 0.8f}, 0.5f, theme::Gold).On({3.2f, -0.3f, middle}).Mirrored(Axis::X);
  m.BevelBox({1.8f, 2.4f, 0.8f}, 0.3f, theme::Gold).At({0, 0, -ChestSize.z - 0.2f});
}

}  // namespace

MaterialPtr Tinted(Color color) { return MakeMaterial({.tint = color}); }

Object& AddGate(Object& finish, float from, float length) {
  constexpr float Height = 14;
  Object& gate = finish.AddChild("Gate", {from, 0, 0});
  // The sensor spans -9 to 5 in height, so a hero passing high above does not set it off.
  AddSensor(gate, {length, Height, RoadWidth}, {length / 2, -2, 0});
  return gate;
}

Object& AddApproach(Object& finish) {
  constexpr Vec3 Size{160, 240, RoadWidth};
  Object& zone = finish.AddChild("Approach");
  // It begins at the finish's origin, 26 before the line, and reaches from -10 up to 230.
  AddSensor(zone, Size, {Size.x / 2, Size.y / 2 - 10, 0});
  return zone;
}

void PrizeTag::Show(int reward) {
  text->SetText(std::to_string(reward));
  // Switching the tag on runs OnEnable, which places it at once, so it is never seen at an old
  // place. Restart replays the pop even if the tag is already showing.
  Owner().SetActive(true).Require<Animator>().Restart();
}

void PrizeTag::OnLateFrame() {
  // Well towards the camera, so that nothing hides it.
  constexpr Vec3 Offset{0, 12.5f, -24};
  const Object& camera = Camera::Main()->Owner();
  const Vec3 hero = Control::Instance->Owner().Position();
  Owner().SetRotation(camera.Rotation());
  // The rotation looks from the camera to the hero, so -24 in its z comes back towards the camera.
  Owner().SetPosition(hero + LookRotation(hero - camera.Position()) * Offset);
}

PrizeTag& AddPrizeTag(Object& finish) {
  Object& object = finish.AddChild("PrizeTag").SetActive(false);
  Object& face = object.AddChild("Face");
  // Set 0.5 behind the number and the icon, so that it does not cover them.
  face.AddChild("Plate", {0, 0, 0.5f})
      .Add<SpriteRenderer>(LoadSprite("pictures/prize_tag.svg"), Vec2{18, 7.2f});
  face.AddChild("Icon", {-5.3f, 0, 0}).Add<SpriteRenderer>(LoadSprite("icons/diamond.svg"), Vec2{4.8f});
  auto& tag = object.Add<PrizeTag>();
  tag.text = AddSign(face, "", 5, {2.3f, 0, 0});
  tag.text->SetColor(theme::Gold);
  // The pop scales the face and leaves the root to OnLateFrame.
  object.Add<Animator>(Clip().Scale("Face", {{0, 0.6f}, {0.1f, 1.35f, Ease::Out}, {0.3f, 1}}));
  return tag;
}

Object& AddHandHint(Object& parent, Vec3 position, float holdSeconds) {
  Object& hand = parent.AddChild("HandHint", position).SetActive(false);
  hand.Add<SpriteRenderer>(LoadSprite("icons/hand.svg"), Vec2{11}).facesCamera = true;
  // The moment the finger lifts: 0.15 to press, then the hold. With a hold of 0.02 that is 0.17,
  // the hand is back at full size at 0.37, and the loop starts again at 0.77.
  const float lift = 0.15f + holdSeconds;
  hand.Add<Animator>(Clip()
                         .Scale("", {{0, 1}, {0.15f, 0.75f}, {lift, 0.75f}, {lift + 0.2f, 1, Ease::OutBack}})
                         .Lasting(lift + 0.6f)
                         .Looping());
  return hand;
}

Animator& BuildChest(Object& chest) {
  AddModel(chest, "Prize chest", ChestBody);
  AddModel(chest, "Prize chest lid", ChestLid).SetLocalPosition({0, ChestSize.y, ChestSize.z / 2});
  AddParticles(chest, "Spray", DiamondSpray(), {0, ChestSize.y, 0});
  // The sound and the lid start together at 0.1, and the spray waits until 0.25, when the lid is
  // already partly open.
  auto& opening =
      chest.Add<Animator>(Clip()
                              .Turn("Prize chest lid", {{0.1f, Vec3{0}}, {0.45f, {110, 0, 0}, Ease::OutBack}})
                              .Call(0.1f, "", [](Object&) { cue::Sound(sounds::ChestBursts); })
                              .Call(0.25f, "Spray", &ParticleSystem::Play));
  opening.SetEnabled(false);
  return opening;
}

void BuildLooseDiamond(Object& diamond) {
  diamond.Add<MeshRenderer>(DiamondMesh(), Use<LevelMaterials>().diamond).castsShadows = false;
  // Whoever spawns these need not keep track of them: each removes itself after 3 seconds.
  diamond.DestroyAfter(3);
}

ParticleStyle DiamondSpray() {
  return {.burst = 16,
          .rate = 22,
          .duration = 1.4f,
          .lifetime{0.9f, 1.3f},
          .speed{26, 42},
          .spread = 32,
          .gravity = 62,
          .size{0.6f, 0.9f},
          .endSize = 0.6f,
          .spin{90, 300},
          .colors{theme::Diamond, theme::Diamond.Lighter(0.4f)},
          .mesh = DiamondMesh()};
}

}  // namespace dorvane::content
