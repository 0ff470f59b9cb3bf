#include "content/scenes/hero_rig.h"

#include "content/models/blades.h"
#include "content/models/hero_skin.h"
#include "content/models/props.h"
#include "content/scenes/vantage.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "game/cutting/playing_group.h"
#include "game/hero/blade_builder.h"
#include "game/hero/decorations.h"
#include "game/hero/hero_acting.h"
#include "game/hero/returning_player_to_game.h"
#include "game/hero/stick.h"
#include "game/hero/swing_focus.h"
#include "game/shop/booth/native_shop_trigger.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

/// Its mass decides how far every spin and throw carries.
constexpr float BladeMass = 50;
constexpr float LongestBlade = 70;

Stick& AddBlade(Scene& scene, ScreenNote& notes) {
  Object& root = scene.AddRoot("Stick").SetLayer(layer::Blade);
  auto& body = root.Add<Body>(BladeMass).SetKinematic(true);
  body.precise = true;
  body.freedom = InPlane;
  body.angularDrag = 0.5f;
  root.Add<BoxCollider>(Vec3{1.2f, 2, 1}).SetTrigger();

  auto& stick = root.Add<Stick>();
  stick.screenNote = notes;
  stick.mid = root.AddChild("midle").SetLayer(layer::Blade).SetTag(tag::Player);
  // Its leading face passes through the pivot. Centred, it would fight the joint.
  stick.mid->Add<BoxCollider>(Vec3{1}, Vec3{-0.5f, 0, 0});
  stick.end = root.AddChild("end");
  BuildHilts(stick.end->AddChild("Hilts"));
  stick.localTouch = root.AddChild("localTouch");
  stick._bladeBuilder = AddBladeBuilder(root.AddChild("ScinObject"), *stick.mid);
  stick._DriveInParticle = scene.AddRoot("DriveInParticle").Add<ParticleSystem>(DustPuff());
  return stick;
}

/// A ring that pulses round his feet while he may grow the blade.
Object& AddReadyRing(Scene& scene) {
  Object& marker = scene.AddRoot("CanMoveParticle");
  Object& ring =
      marker.AddChild("Ring", {0, 0.15f - Control::StandingHeight, 0}).SetLocalRotation(Euler(90, 0, 0));
  ring.Add<SpriteRenderer>(LoadSprite("icons/ring.svg"), Vec2{11});
  ring.Add<Animator>(
      Clip()
          .Scale("", {{0, 0.4f}, {1.1f, 1, Ease::Out}})
          .Value("", &SpriteRenderer::color, {{0, Transparent}, {0.2f, White}, {1.1f, Transparent}})
          .Looping());
  return marker;
}

void AddStickers(Object& model) {
  Object& holder = model.AddChild("Emoji", {-3, 13, -4});
  Object& pop = holder.AddChild("Pop").SetLocalScale(0);
  const auto sticker = [&](const std::string& name) -> Object& {
    Object& object = pop.AddChild(name).SetActive(false);
    object.Add<SpriteRenderer>(LoadSprite("icons/" + name + ".svg"), Vec2{5.5f}).facesCamera = true;
    return object;
  };
  auto& emoji = holder.Add<emojiHandler>();
  emoji._steck1 = sticker("smile_cool");
  emoji._steck2 = sticker("smile_sad");
  emoji._anim = holder.Add<Animator>(StateMachine().OnThenBack(
      "SetSmile",
      Clip().Scale("Pop", {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.9f, 1}, {1.1f, 0, Ease::InBack}})));
}

void AddWobblingHead(Object& model) {
  Object& head = model.AddChild("WobblingHead", {0, build::Neck + build::HeadSize.y, 0}).SetActive(false);
  AddModel(head, "Bobble", [](MeshBuilder& m) {
    m.Torus(0.4f, 0.12f, theme::Muted, 8).Repeated(6, {0, 0.45f, 0});
    m.Group([](MeshBuilder& face) { Skull(face, theme::Gold), Face(face); }).Scaled(0.5f).At({0, 2.4f, 0});
  });
  head.Add<Animator>(Clip().Sway("Bobble", {8, 0, 20}, 0.6f).Looping());
  model.Add<WobblingHead>()._wobblingHeadObj = head;
}

void AddHeroModel(Control& hero) {
  Object& model = hero.Owner().AddChild("HeroModel");
  model.Add<Puppet>();
  model.Add<HeroActing>().hero = hero;
  // He faces along the road as far as he can while still showing his face.
  BuildPlayerSkin(model.AddChild("PlayerSkin").SetTag(PlayerSkinTag).SetLocalRotation(Euler(0, -8, 0)));
  AddStickers(model);
  AddWobblingHead(model);
}

Clip CameraJolt() {
  return Clip().Move("", {{0, Vec3{0}},
                          {0.04f, {0.5f, -1.1f, 0}},
                          {0.1f, {-0.4f, 0.7f, 0}},
                          {0.17f, {0.2f, -0.35f, 0}},
                          {0.26f, Vec3{0}}});
}

StateMachine CameraMotion() {
  // Puts a booth in the upper half of the screen, above its offers.
  const Vec3 boothView{-15, -33, -22};
  const When jolt{.trigger = "Drag"};
  return StateMachine()
      .State("Drag", CameraJolt())
      .Go(StateMachine::First, "Drag", jolt)
      .Go("Drag", "Drag", jolt)
      .Go("Drag", StateMachine::First)
      .On(NativeShopTrigger::ShopEnter, Clip().Move("", {{0, Vec3{0}}, {1.8f, boothView}}))
      .On(NativeShopTrigger::ShopExit, Clip().Move("", {{0, boothView}, {1.5f, Vec3{0}}}));
}

}  // namespace

Control& AddHero(Scene& scene, ScreenNote& notes) {
  Object& object = scene.AddRoot(ToolsNames::HeroName, {0, Control::StandingHeight, 0});
  object.SetTag(tag::Player).SetLayer(layer::Hero);
  object.Add<BoxCollider>(Vec3{Control::HalfWidth, Control::StandingHeight, 1} * 2.0f);
  auto& body = object.Add<Body>();
  body.freedom = InPlane;
  body.useGravity = false;
  // He slides off an edge instead of rolling over it.
  body.inertiaScale = 1e5f;
  object.Add<ReturningPlayerToGameMono>();
  AddParticles(object, "ReturnParticle", Sparks(theme::Gold), {0, 3, 0}).Owner().Add<ReturnParticle>();

  auto& hero = object.Add<Control>();
  AddHeroModel(hero);
  // Where a booth's platform stands him, over the point of his blade: on its cloud.
  object.Add<ChangeHeroHeight>().heroHeight = Control::StandingHeight + NativeShopTrigger::OptimalSkinHeight;
  Stick& stick = AddBlade(scene, notes);
  stick.Hero = hero;
  hero.StickParent = stick.Owner();
  hero._growingStick = stick.end;
  hero.MidleStick = stick.mid;
  hero._bladeBuilder = stick._bladeBuilder;
  hero.maxLong = LongestBlade;
  hero.Anchor = scene.AddRoot("Anchor").Add<Body>().SetKinematic(true).Owner();
  hero.ParticleCube2 = AddReadyRing(scene);
  return hero;
}

CamMove& AddCameraRig(Scene& scene, Control& hero) {
  // From behind and to the side, so that a portrait screen shows the longest blade's landing place.
  constexpr Vantage Play{{21, 10, 0}, 120};

  Object& holder = scene.AddRoot(ToolsNames::CameraHolder);
  auto& rig = holder.Add<CamMove>();
  rig._target = scene.AddRoot("CameraFocus");
  rig._target->Add<SwingFocus>().hero = hero;
  rig._sward = hero.MidleStick;
  rig._minCamView = 44;
  rig._camHead = Play.Place(holder.AddChild("Head"));
  rig._lookTargetObject = rig._camHead->AddChild("LookTarget");
  rig._abyssFinishPoint = Vantage{Vec3{0}, 165, 30, 12}.Place(holder.AddChild("AbyssPoint"));
  rig._abyssFinishPoint2 = Vantage{Vec3{0}, 115, 30, 18}.Place(holder.AddChild("AbyssPoint2"));
  // Each finish that uses this one moves it to where it is best seen from.
  rig._drumFinishPoint = Play.Place(holder.AddChild("DrumPoint"));
  // Here the camera turns on the head, which turns back by as much.
  rig._finishCameraPoint = Vantage{{22, -6, 0}, 170, 55, 22}.Place(holder.AddChild("FinishPoint"));
  rig._finishCameraPoint->SetLocalRotation(rig._finishCameraPoint->LocalRotation() *
                                           glm::inverse(Euler(CamMove::FinishAngles)));

  Object& eye = rig._camHead->AddChild("Main Camera").SetTag("MainCamera");
  rig._camera = eye.Add<Camera>();
  rig._camera->sensorHeight = 44;
  eye.Add<Animator>(CameraMotion());

  Atmosphere& atmosphere = Use<Stage>().atmosphere = {};
  atmosphere.shadowDistance = Play.range + 10;
  atmosphere.shadowRadius = 70;
  return rig;
}

}  // namespace dorvane::content
