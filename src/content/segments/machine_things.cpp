// The press and the screw.
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/cues.h"
#include "content/segments/things.h"
#include "content/sounds/obstacle_sounds.h"
#include "content/theme.h"
#include "game/obstacles/machines.h"

namespace dorvane::content {
namespace {

constexpr float PressWidth = 11, PressLift = 17;
// The shaft, the gear, the wall and the depth of the fall all follow from this height.
constexpr float ScrewHeight = 18;

void PressFrame(MeshBuilder& m) {
  const Color frame = DangerSteel.Lighter(0.25f);
  // The post is 3 deep, so half of that beyond the road's edge puts its near face exactly at the
  // edge.
  constexpr float Top = PressLift + 10, Back = RoadWidth / 2 + 1.5f;
  m.BevelBox({6, Top + 8, 3}, 0.5f, frame).On({0, -6, Back});
  // Reaches from the back of the post to z -3.95, so that it covers the piston at z 0.
  m.BevelBox({8, 6, Back + 5.5f}, 0.6f, frame).At({0, Top + 2, Back / 2 - 1.2f});
  m.Cylinder(1.2f, 1.6f, DangerRed, 8).On({0, Top + 5, 0});
  m.Box({PressWidth + 2, 0.2f, RoadWidth - 2}, DangerRed).On({0, 0, 0});
  m.Box({PressWidth - 0.5f, 0.3f, RoadWidth - 4.5f}, DangerSteel).On({0, 0, 0});
}

void PressSlab(MeshBuilder& m) {
  m.BevelBox({PressWidth, 4.5f, 12}, 0.5f, {DangerSteel, DangerSteel.Lighter(0.15f)}).On({0, 1.2f, 0});
  m.Box({PressWidth + 0.3f, 1.4f, 12.3f}, DangerRed).On({0, 2.2f, 0});
  // Nine spikes point down, at x and z of -3.6 to 3.6 and -4 to 4. Their tips are at 0 and the
  // slab begins at 1.2, so the slab's lowest position, 0, just brings the tips to the ground.
  m.Cone(1.5f, 1.4f, DangerRed, 4)
      .Turned({180, 0, 0})
      .On({-3.6f, 0, -4})
      .Repeated(3, {3.6f, 0, 0})
      .Repeated(3, {0, 0, 4});
}

Clip PressStroke() {
  // The slab waits until 1 s, draws up a little until 1.3, slams down by 1.45, rests until 1.9 and
  // is up again at 2.6, where the loop starts over.
  constexpr float Drop = 1.3f, Hit = 1.45f, Lift = 1.9f, End = 2.6f;
  const auto crushes = [](bool on) {
    return [on](Object& zone) { zone.Require<Collider>().SetEnabled(on); };
  };
  // The slab and the piston share these key times, which keeps them joined. The piston hangs from
  // 27 and its lower end stays 4 above the slab's origin: 27 - 6 = 21 with the slab at 17, 27 -
  // 4.5 = 22.5 at 18.5, and 27 - 23 = 4 at 0.
  const auto stroke = [](Vec3 up, Vec3 ready, Vec3 down) {
    return Keys<Vec3>{{1, up}, {Drop, ready}, {Hit, down, Ease::In}, {Lift, down}, {End, up}};
  };
  // The zone is on from 1.43 s, just before the slab lands, until it starts to lift at 1.9 s.
  // Outside that time it does not touch a hero beneath the slab.
  return Clip()
      .Position("Press slab", stroke({0, PressLift, 0}, {0, PressLift + 1.5f, 0}, Vec3{0}))
      .Stretch("Piston", stroke({1, 6, 1}, {1, 4.5f, 1}, {1, PressLift + 6, 1}))
      .Call(Hit - 0.02f, "Zone", crushes(true))
      .Call(Hit, "", cue::Sound(sounds::PressThud))
      .Call(Hit, "Dust", cue::Burst)
      .Call(Lift, "Zone", crushes(false))
      .Looping();
}

void ScrewShaft(MeshBuilder& m) {
  m.Cylinder(2.2f, ScrewHeight, DangerSteel, 10).On({0, 0, 0});
  constexpr int Steps = 44;
  for (int i = 0; i < Steps; ++i) {
    // Ten steps of 36 degrees make one turn, so 44 make 4.4. Each step rises by 16.4 / 44, about
    // 0.37, so the thread stays within the shaft's height.
    const auto step = static_cast<float>(i);
    m.Box({2.4f, 0.7f, 2.6f}, DangerRed)
        .Turned({-9, 0, 0})
        .At({2.8f, 0.8f + step * (ScrewHeight - 1.6f) / Steps, 0})
        .Turned({0, -step * 36, 0});
  }
}

void Gear(MeshBuilder& m) {
  m.Cylinder(4, 1.8f, theme::Gold, 12).Turned({90, 0, 0});
  // The teeth stand around z, the axis about which the gear's animator spins it.
  m.Box({1.8f, 1.8f, 1.8f}, theme::Gold).At({0, 4.5f, 0}).Around(8, Axis::Z);
  m.Cylinder(1.4f, 2.4f, theme::Shop, 8).Turned({90, 0, 0});
}

}  // namespace

/// It crushes a hero who lands under it.
Blueprint ReadPress(const Json& entry) {
  return [delay = NumberOr(entry, "delay", 0), speed = NumberOr(entry, "speed", 1)](Object& thing) {
    AddParticles(thing, "Crushed", Sparks(theme::Stop));
    AddParticles(thing, "Dust", DustPuff(), {0, 1, -5});
    AddModel(thing, "Press frame", PressFrame);
    AddModel(thing, "Press slab", PressSlab).SetLocalPosition({0, PressLift, 0});
    AddModel(thing, "Piston",
             [](MeshBuilder& m) {
               m.Cylinder(1.5f, 1, theme::Muted, 8).At({0, -0.5f, 0});
             })
        .SetLocalPosition({0, PressLift + 10, 0})
        .SetLocalScale({1, 6, 1});
    Object& zone = thing.AddChild("Zone");
    // Starts disabled, because the stroke is what switches it on.
    AddSensor(zone, {PressWidth - 1, 10, RoadWidth}).SetEnabled(false);
    zone.Add<PressKilling>();

    // A stroke that is broken off between 1.43 and 1.9 s never reaches its own call to disable the
    // zone, so the "Off" state does it instead.
    const Clip raise = Clip().Call(0, "Zone", [](Object& off) { off.Require<Collider>().SetEnabled(false); });
    auto& timer = thing.Add<ObstacleActiveTimer>();
    timer._animator =
        thing.Add<Animator>(StateMachine(PressStroke()).On("Off", raise, 1.2f), AnimationTime::PhysicsStep);
    timer._timer = delay;
    timer._speed = speed;
  };
}

/// It breaks a blade that is too short to reach the gear on its top.
Blueprint ReadScrew(const Json&) {
  return [](Object& thing) {
    AddModel(thing, "Screw socket", [](MeshBuilder& m) {
      m.Cylinder(5, 0.8f, DangerSteel.Lighter(0.25f), 6).On({0, 0, 0});
    });
    AddParticles(thing, "Dust", DustPuff());
    Object& post = thing.AddChild("Post");
    AddModel(post, "Screw shaft", ScrewShaft).Add<Animator>(Clip().Spin("", {0, 360, 0}, 0.9f).Looping());
    // The gear's radius is 4, so its rim rests on the top of the shaft. It is a child of the post
    // and falls with it.
    Object& gear = AddModel(post, "Gear", Gear).SetLocalPosition({0, ScrewHeight + 4, 0});
    gear.Add<Animator>(Clip().Spin("", {0, 0, -360}, 3).Looping());
    // The teeth reach 5.4 from the centre, so a radius of 6 takes them in.
    gear.SetLayer(layer::Sensor).Add<SphereCollider>(6).SetTrigger();
    gear.Add<GearPush>();

    // A child of the thing and not of the post, so the fall does not move it; the Screw is given
    // its collider. It spans 0 to 18, which leaves the gear above it clear.
    Object& wall = thing.AddChild("Wall").SetTag(tag::Danger);
    thing.Add<Screw>().boxColliders = {
        wall.Add<BoxCollider>(Vec3{5, ScrewHeight, 7}, Vec3{0, ScrewHeight / 2, 0})};
    // The post sinks by 28, while the highest tooth reaches 22 + 5.4 = 27.4, so everything is
    // below the ground when the post is switched off. The dust belongs to the thing and is not
    // switched off with it.
    const Clip fall = Clip()
                          .Move("Post", {{0, Vec3{0}}, {0.45f, {0, -ScrewHeight - 10, 0}, Ease::In}})
                          .Active("Post", {{0, true}, {0.45f, false}})
                          .Call(0, "", cue::Sound(sounds::ScrewFalling))
                          .Call(0.4f, "Dust", cue::Burst);
    // The first state has no clip, so the screw stands until the trigger "Fall" starts the fall.
    thing.Add<Animator>(
        StateMachine().State("Down", fall).Go(StateMachine::First, "Down", {.trigger = "Fall"}));
  };
}

}  // namespace dorvane::content
