/*
 * Builds the two booths that can stand at the finish, a stall for blades and a stage for cases.
 * BeginBooth lays what they share: the road, the zone that catches the hero, the portal, the
 * transport, and a turned frame in which the deck, the wall and the keeper are then modelled. The
 * portal and the transport belong to the finish and not to that frame, so they are not turned with
 * it. Their animators wait for triggers, and SeeHeroOff gives the last one, which carries the
 * transport away.
 */
#include "content/shops/booths.h"

#include "content/finishes/finish_kit.h"
#include "content/models/blades.h"
#include "content/models/hero_skin.h"
#include "content/models/props.h"
#include "content/wardrobe/trimmings.h"
#include "content/wardrobe/wardrobe.h"
#include "engine/animation/animator.h"
#include "game/hero/control.h"
#include "game/hero/decorations.h"
#include "game/shop/booth/booth_decorations.h"
#include "game/shop/booth/native_shop.h"
#include "game/shop/booth/native_shop_trigger.h"

namespace dorvane::content {
namespace {

using namespace trimmings;
using Booth = NativeShopTrigger;

/// The booth's middle, where the point of the hero's blade comes to rest.
constexpr Vec3 Middle{RunUp + 40, 4, 0};
/// The road runs on past the farthest that a blade can reach from the line.
constexpr float Length = RunUp + 90;
/// It is turned most of the way towards the camera.
constexpr float Facing = 32;
// The booth faces -z, so a positive z is at the back, and what stands before the wall has a
// smaller z.
constexpr float WallZ = 13, WallWidth = 44, WallHeight = 38;
// AddTransport listens for this trigger and SeeHeroOff sets it.
constexpr char Leave[] = "Leave";
const Curve Smoothly{{0, 0}, {1, 1}};

// The puffs reach only about 0.2 above the origin, so the origin is where the feet go.
void Cloud(MeshBuilder& m) {
  m.Sphere(1.5f, White, 8).At({1.6f, -1.3f, 0}).Around(5, Axis::Y);
  m.Sphere(1.9f, White, 8).Scaled({1.2f, 0.8f, 1.2f}).At({0, -1.4f, 0});
}

/// Keeps him standing on the cloud as it comes up under him, and turns him towards the customer.
void PutHeroOnShow(Object&) {
  // Needs a hero in the scene, with his skin under its tag. The rotation is set and not added to,
  // so a second call would not turn him further.
  Control::Instance->Owner().Require<ChangeHeroHeight>().ChangeHeight();
  RequireWithTag(PlayerSkinTag).SetLocalRotation(Euler(0, Facing, 0));
}

Object& AddTransport(Object& finish) {
  Object& transport = finish.AddChild("Transport", Middle);
  // The spin and the scale act on this child and the movement on the transport itself, so the
  // transport is never turned. At scale 0 it cannot be seen until the first trigger.
  Object& look = transport.AddChild("Look").SetLocalScale(0);
  AddModel(look, "Transport disc", [](MeshBuilder& m) {
    m.Lathe({{1.5f, -3.2f}, {5.5f, -1.8f}, {5.5f, -1}, {4.5f, -0.4f}}, {Slate, White});
    m.Sphere(0.7f, theme::Gold, 6).At({5.5f, -1.4f, 0}).Around(8, Axis::Y);
  });
  AddModel(look, "Cloud under the hero", Cloud)
      .SetLocalPosition({0, Booth::OptimalPlayerHeight + Booth::OptimalSkinHeight, 0});

  // Holds the look at full size, since it was built at scale 0, and is the base of the clips
  // below.
  const Clip turn = Clip().Spin("Look", {0, 360, 0}, 4).Scale("Look", {{0, 1}});
  // One bob lasts 4 seconds, as long as one turn, so the loop closes without a jump.
  const Clip hover = Clip(turn).Position("", {{0, Middle}, {2, Middle + axis::Up}, {4, Middle}}).Looping();
  // It starts from Middle wherever the bob was; the fade of 0.3 seconds hides the difference,
  // which is at most 1. Without a loop it stays away once it has gone.
  const Clip leave = Clip(turn).Position("", {{0, Middle}, {2, Middle + Vec3{100, 0, -30}, Ease::In}});
  transport.Add<Animator>(
      StateMachine()
          .On(Booth::BeginRotateTransport,
              Clip(turn).Scale("Look", {{0, 0}, {0.3f, 1, Ease::OutBack}}).Call(0, "", PutHeroOnShow))
          .On(Booth::BeginMoveTransport, hover, 0.3f)
          .On(Leave, leave, 0.3f));
  return transport;
}

/// Rings of light that run up the blade, in a shower of confetti, with sparks at the top.
Object& AddPortal(Object& finish) {
  // The rings are at scale 0 both before and after the clip, so they show only during its one
  // second. They climb 28, to where the sparks are placed. The animator sits beside
  // EnablePortalParticles because the clip calls it on its own object.
  Object& portal = finish.AddChild(BoothPortal::ObjectName, Middle);
  AddModel(
      portal.AddChild("Rings").SetLocalScale(0), "Portal rings",
      [](MeshBuilder& m) {
        m.Torus(6, 0.45f, theme::Gold).Repeated(3, {0, -2.4f, 0});
      },
      MakeMaterial({.emission = theme::Gold * 0.5f}));
  auto& particles = portal.Add<EnablePortalParticles>();
  particles.firstPortal = AddParticles(portal, "Confetti", Confetti());
  particles.secondPortal = AddParticles(portal, "Sparks", Sparks(theme::Gold), {0, 28, 0});
  portal.Add<Animator>(StateMachine().OnThenBack(
      BoothPortal::Trigger, Clip()
                                .Position("Rings", {{0, Vec3{0}}, {1, {0, 28, 0}}})
                                .Scale("Rings", {{0, 0}, {0.2f, 1, Ease::OutBack}, {0.8f, 1}, {1, 0}})
                                .Call(0, "", &EnablePortalParticles::EnablePortals)));
  return portal;
}

/// Lays the road and the zone that catches the hero. Returns the frame in which the booth is to be modelled:
/// on the ground at its middle, facing -z.
Object& BeginBooth(Object& finish, NativeShopMonoBehaviour::ShopType type) {
  // The zone is as long as the road beyond the line, 90, and is centred 45 past it, so it begins
  // exactly at the line. Being centred on y = 0, it reaches 600 up and 600 down.
  BeginFinish(finish, Length).MeshEndPos->SetLocalPosition({Length, 0, 0});
  // From the line on, and higher and wider than anything can throw him.
  const Vec3 zone{Length - RunUp, 1200, 400};
  Object& trigger = finish.AddChild("BoothTrigger", {RunUp + zone.x / 2, 0, 0});
  AddSensor(trigger, zone);
  auto& booth = trigger.Add<Booth>();
  booth.shopTypeIndex = type;
  // The curve reaches its end at 0.8, so the last fifth holds still.
  booth.moveCubeCurve = {{0, 0}, {0.8f, 1}};
  booth.midStorePoint = AddPortal(finish);
  booth.transportPoint = AddTransport(finish);
  return finish.AddChild("Booth", {Middle.x, 0, 0}).SetLocalRotation(Euler(0, Facing, 0));
}

// The colour goes into the mesh, so the two booths pass different keys.
void AddDeck(Object& booth, const std::string& key, Color color) {
  Object& deck = AddModel(booth, key, [&](MeshBuilder& m) {
    m.Lathe({{6, -24}, {22, -8}, {27, -2}}, {Brown, Tan}, 10);
    m.Cylinder(27.5f, 2.4f, White, 20).On({0, -2.1f, 0});
    // The coloured discs end at 0.5 and 0.6, above the white one's 0.3, so that no two tops lie in
    // the same plane and flicker.
    m.Cylinder(25.5f, 0.3f, color, 20).On({0, 0.2f, 0});
    m.Cylinder(9, 0.3f, color.Lighter(0.5f), 20).On({0, 0.3f, 0});
  });
  deck.Require<MeshRenderer>().receivesShadows = true;
  deck.Require<MeshRenderer>().castsShadows = false;
}

/// One of the exclusive characters, dancing on a cloud.
void AddKeeper(Object& booth, std::string_view skinName) {
  Object& keeper = booth.AddChild("Keeper", {-15, 10, 2}).SetLocalScale(1.25f);
  keeper.Add<Puppet>().mood = Mood::Dance;
  // The name has to be one in ExclusiveSkins(), since the result of the search is used as it is.
  Wear(keeper, *std::ranges::find(ExclusiveSkins(), skinName, &ExclusiveSkin::name));
  AddModel(keeper, "Keeper's cloud", Cloud).SetLocalScale({1.4f, 1, 1.4f});
  keeper.Add<NativeShopCharacterAnimation>()._moveAnimationCurve = Smoothly;
  keeper.Add<Animator>(Clip().Call(0, "", &NativeShopCharacterAnimation::OnStartCalled));
}

void AddPinwheel(Object& booth, Vec3 place) {
  // The sails lie flat around y. Tipping the parent by 90 degrees stands the wheel upright, and
  // the model below it can still turn about its own axis.
  AddModel(booth.AddChild("Fan", place).SetLocalRotation(Euler(90, 0, 0)), "Pinwheel", [](MeshBuilder& m) {
    m.Extrude({{0, 0}, {4, 0}, {2.4f, 2.4f}}, 0.3f, theme::Diamond).Turned({90, 0, 0}).Around(5, Axis::Y);
    m.Sphere(0.8f, theme::Gold, 8);
  }).Add<NativeShopFanCycle>();
}

void Stall(MeshBuilder& m) {
  constexpr int Stripes = 8;
  // The awning is 4 wider than the wall: eight stripes of 6 make 48, with middles from -21 to 21,
  // so it hangs over by 2 at each side.
  constexpr float Stripe = (WallWidth + 4) / Stripes;
  m.Box({WallWidth, WallHeight, 1.5f}, {Rgb(0x5a8ef0), Rgb(0x86c4ff)}).On({0, 0, WallZ});
  m.BevelBox({2.2f, WallHeight, 2.2f}, 0.4f, Wood).On({WallWidth / 2, 0, WallZ - 1}).Mirrored(Axis::X);
  m.BevelBox({WallWidth, 6, 5}, 0.5f, {Brown, Wood}).On({0, 0, WallZ - 2.5f}).Topped(Cream);
  for (int index = 0; index < Stripes; ++index) {
    const float x = Stripe * (static_cast<float>(index) - (Stripes - 1) / 2.0f);
    const Color cloth = index % 2 ? White : theme::Stop;
    m.Box({Stripe, 0.8f, 11}, cloth).Turned({-32, 0, 0}).At({x, WallHeight + 2, WallZ - 3});
    // The lower half of a circle as wide as the stripe, which gives the awning its scalloped edge.
    m.Extrude(ArcOutline(Stripe / 2, 0, 180, 360), 0.5f, cloth).At({x, WallHeight - 0.7f, WallZ - 7.8f});
  }
  // Wares on the wall.
  for (const auto& [x, number] : {std::pair(-17.0f, 13), {-9.5f, 5}, {9.5f, 10}, {17.0f, 14}}) {
    // The numbers in the list above have to exist in BladeSkins().
    const BladeSkin& skin = BladeSkins().at(number);
    m.Group([&](MeshBuilder& blade) {
       blade.Group(skin.point);
       blade.Group(skin.piece).Repeated(5, {0, BladeSkin::PieceHeight, 0});
       blade.Group(skin.hilt).At({0, 12, 0});
     }).At({x, 18, WallZ - 2});
  }
}

void Stage(MeshBuilder& m) {
  m.BevelBox({WallWidth, WallHeight, 2}, 0.8f, {Rgb(0x3b3580), theme::Special}).On({0, 0, WallZ + 1});
  // Eleven lamps, 4 apart, run from -20 to 20 and so stay centred on the wall.
  m.Sphere(0.9f, theme::Gold, 6).At({-WallWidth / 2 + 2, WallHeight - 1.5f, WallZ}).Repeated(11, {4, 0, 0});
  m.Group([](MeshBuilder& speaker) {
     speaker.BevelBox({9, 15, 7}, 0.6f, Night).On({0, 0, 0});
     for (const auto& [y, radius] : {std::pair(4.6f, 3.4f), {11.4f, 2.2f}}) {
       Disc(speaker, radius, 0.6f, theme::Diamond).At({0, y, -3.5f});
       // Thicker than the disc behind it, or it would be hidden inside.
       Disc(speaker, radius * 0.45f, 1.1f, White).At({0, y, -3.5f});
     }
   })
      .At({16, 0, WallZ - 4})
      .Mirrored(Axis::X);
}

void AddSpotlights(Object& booth) {
  const auto beams = [](MeshBuilder& m) {
    // The beams are 24 degrees wide. Four pink ones start at 0, 90, 180 and 270, and the gold ones
    // 45 later, which leaves gaps of 21 between the colours.
    m.Extrude(ArcOutline(16, 0, 0, 24, 2), 0.2f, theme::Pink).Around(4, Axis::Z);
    m.Extrude(ArcOutline(16, 0, 45, 69, 2), 0.2f, theme::Gold).Around(4, Axis::Z);
  };
  AddModel(booth, "Spotlights", beams, MakeMaterial({.lit = false}))
      .SetLocalPosition({0, 19, WallZ - 0.3f})
      .Add<SpotlightEffects>();
}

}  // namespace

void BuildBladeBooth(Object& finish) {
  Object& booth = BeginBooth(finish, NativeShopMonoBehaviour::BladeShop);
  AddDeck(booth, "Stall deck", theme::Gold.Lighter(0.3f));
  AddModel(booth, "Stall", Stall);
  AddKeeper(booth, "pirate");
  for (const float side : {-1.0f, 1.0f}) AddPinwheel(booth, {side * WallWidth / 2, 30, WallZ - 4});
}

void BuildCaseBooth(Object& finish) {
  Object& booth = BeginBooth(finish, NativeShopMonoBehaviour::CaseRoom);
  AddDeck(booth, "Stage deck", theme::Pink.Lighter(0.3f));
  AddModel(booth, "Stage", Stage);
  AddSpotlights(booth);
  AddKeeper(booth, "dj");
}

// Works only while a booth is in the scene, as it reaches the transport through the booth's
// trigger. EndVisit calls it last, after the final screen has been asked for.
void SeeHeroOff() { FindComponent<Booth>()->transportPoint->Require<Animator>().SetTrigger(Leave); }

}  // namespace dorvane::content
