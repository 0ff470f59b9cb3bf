// Ways over a gap: the ferry, the elevator, the crumbling bridge and the rotor. Each is placed at the gap's
// near edge.
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/segments/cues.h"
#include "content/segments/things.h"
#include "content/sounds/obstacle_sounds.h"
#include "content/theme.h"
#include "game/hero/control.h"
#include "game/obstacles/machines.h"
#include "game/obstacles/platforms.h"

namespace dorvane::content {
namespace {

constexpr float DeckDepth = 14, DeckThickness = 3;
/// A deck lies a little below the road, so that a blade that falls onto it comes off its pivot.
constexpr float DeckDrop = 0.3f;
/// How long a platform waits at each end, and how long it travels.
constexpr float Pause = 2.8f, Travel = 1.7f;

/// Whoever falls into the gap continues from the near bank.
void AddRespawnZone(Object& thing, float span) {
  Object& zone = thing.AddChild("RespawnZone", {span / 2, -9, 0});
  AddSensor(zone, {span + 2, 6, RoadWidth * 4});
  zone.Add<FailMovePlatform>().dotRespawn = thing.AddChild("Respawn", {-8, Control::StandingHeight, 0});
}

void AddArrivalZone(Object& thing, Vec3 farEdge) {
  // As far as a blade reaches, or the platform would drag back a hero who has landed beyond it.
  constexpr float Length = 70;
  Object& zone = thing.AddChild("ArrivalZone", farEdge + Vec3{Length / 2 + Control::HalfWidth * 2, 0, 0});
  AddSensor(zone, {Length, 1, RoadWidth});
  zone.Add<FinishObstacle>();
}

Object& AddDeck(Object& platform, float length) {
  Object& deck = platform.AddChild("Deck", {length / 2, -DeckDrop, 0}).SetTag(tag::Ground);
  deck.Add<BoxCollider>(Vec3{length, DeckThickness, DeckDepth}, Vec3{0, -DeckThickness / 2, 0});
  deck.Add<PlayerFixedPosition>();
  return deck;
}

/// There and back, with a pause at each end.
Clip Shuttle(Vec3 to, float firstPause) {
  const float arrive = firstPause + Travel, back = arrive + Pause + Travel;
  return Clip()
      .Move("Platform", {{firstPause, Vec3{0}}, {arrive, to}, {arrive + Pause, to}, {back, Vec3{0}}})
      .Call(arrive, "Platform", cue::Sound(sounds::PlatformBump))
      .Call(back - 0.02f, "Platform", cue::Sound(sounds::PlatformBump))
      .Lasting(back + Pause - firstPause)
      .Looping();
}

void AddFerryLook(Object& deck, float length) {
  AddModel(deck, fmt::format("Ferry hull {}", length), [&](MeshBuilder& m) {
    m.BevelBox({length, DeckThickness, DeckDepth}, 0.5f, theme::Neutral).On({0, -DeckThickness - 0.3f, 0});
    m.Cylinder(2.2f, 2, theme::Gold)
        .Turned({90, 0, 0})
        .At({length / 2 - 4, -4, DeckDepth / 2 - 1})
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
  });
  const TexturePtr planks =
      PaintTexture(16, 1, [](Vec2 uv) { return uv.x < 0.5f ? White : White.Darker(0.12f); });
  Object& boards = AddModel(
      deck, "Ferry boards",
      [](MeshBuilder& m) {
        m.Box({1, 0.5f, DeckDepth - 1}, White).On({0, -0.5f, 0});
      },
      MakeMaterial({.tint = Wood.Lighter(0.35f), .texture = planks}));
  boards.SetLocalScale({length - 1, 1, 1}).Add<ObstacleMaterialSize>()._sizes = {4, 5, 6};
  boards.Require<MeshRenderer>().receivesShadows = true;
}

/// Draws whatever hangs from it to its middle, so that the hero ends up under the rotor.
class Gathering : public Component {
  void OnPhysicsStep() override {
    for (Object* child : Owner().Children()) {
      if (child->Get<Control>()) child->SetLocalPosition(Lerp(child->LocalPosition(), Vec3{0}, 0.15f));
    }
  }
};

void RotorPad(MeshBuilder& m, float length) {
  m.BevelBox({length, 0.5f, DeckDepth}, 0.2f, theme::Neutral).On({0, -0.2f, 0});
  m.Box({1.4f, 0.2f, 8}, White).On({3, 0.25f, 0}).Mirrored(Axis::X);
  m.Box({6, 0.2f, 1.4f}, White).On({0, 0.25f, 0});
  m.Cylinder(0.7f, 1.2f, theme::Gold, 6)
      .On({length / 2 - 1, 0.2f, DeckDepth / 2 - 1})
      .Mirrored(Axis::X)
      .Mirrored(Axis::Z);
}

void AddRotor(Object& carrier) {
  Object& rotor = carrier.AddChild("Rotor", {0, 15, 0});
  AddModel(rotor, "Rotor body", [](MeshBuilder& m) {
    m.Sphere(2.4f, {theme::Shop, theme::Gold}, 10);
    m.Rod({0, 0, 0}, {0, 4, 0}, 0.5f, White);
    m.Rod({0, -1, 0}, {3.4f, -7, 0}, 0.25f, White).Mirrored(Axis::X);
  });
  AddModel(rotor, "Rotor blades", [](MeshBuilder& m) {
    m.Extrude({{0, -0.7f}, {8, -1.3f}, {11, 0}, {8, 1.3f}, {0, 0.7f}}, 0.4f, Rgb(0xf2f8ff))
        .Turned({80, 0, 0})
        .At({0, 4, 0})
        .Around(4, Axis::Y);
  }).Add<Animator>(Clip().Spin("", {0, 360, 0}, 0.55f).Looping());
}

}  // namespace

/// A platform that shuttles across a gap `span` wide.
Blueprint ReadFerry(const Json& entry) {
  const float span = entry.At("span").AsFloat(), length = NumberOr(entry, "length", 28);
  return [=](Object& thing) {
    AddFerryLook(AddDeck(thing.AddChild("Platform", {0.5f, 0, 0}), length), length);
    AddModel(thing, "Ferry rails", [](MeshBuilder& m) {
      m.Box({1, 1, 1.2f}, theme::Muted).At({0.5f, -7, DeckDepth / 2 - 1}).Mirrored(Axis::Z);
    }).SetLocalScale({span, 1, 1});
    thing.Add<Animator>(Shuttle({span - length - 1, 0, 0}, Pause), AnimationTime::PhysicsStep);
    AddRespawnZone(thing, span);
    AddArrivalZone(thing, {span, 0, 0});
  };
}

/// It fills a gap `span` wide before a wall `rise` high. Its whole deck is its button.
Blueprint ReadElevator(const Json& entry) {
  const float span = entry.At("span").AsFloat(), rise = entry.At("rise").AsFloat();
  return [=](Object& thing) {
    const float length = span - 1;
    Object& platform = thing.AddChild("Platform", {0.5f, 0, 0});
    platform.Add<ElevatorCalling>();
    Object& deck = AddDeck(platform, length);
    deck.Add<PressedButton>();
    AddModel(deck, fmt::format("Elevator {}", length),
             [&](MeshBuilder& m) {
               m.BevelBox({length, DeckThickness, DeckDepth}, 0.5f, theme::Gold).On({0, -DeckThickness, 0});
               m.Cylinder(3, 120, theme::Muted, 8).On({0, -120 - DeckThickness, 0});
               m.Box({0.8f, 12, 0.8f}, White).On({0, 0, DeckDepth / 2 - 0.5f});
               m.Extrude({{0, 4}, {4, 0}, {1.6f, 0}, {1.6f, -3.5f}, {-1.6f, -3.5f}, {-1.6f, 0}, {-4, 0}}, 1,
                         theme::Go)
                   .At({0, 14, DeckDepth / 2 - 0.5f});
             })
        .Require<MeshRenderer>()
        .receivesShadows = true;
    Object& button = AddModel(deck, "Elevator button", [](MeshBuilder& m) {
      m.Cylinder(5.5f, 1.2f, theme::Go, 16).On({0, 0, 0});
    });
    button.Add<Animator>(StateMachine().On("Call", Clip().Move("", {{0, Vec3{0}}, {0.12f, {0, -1, 0}}})));

    // Once called it keeps coming back, for a hero who missed it.
    thing.Add<Animator>(StateMachine().On("Call", Shuttle({0, rise, 0}, 0.9f)), AnimationTime::PhysicsStep);
    AddRespawnZone(thing, span);
  };
}

/// It gives way some three seconds after it is first touched.
Blueprint ReadBridge(const Json& entry) {
  return [span = entry.At("span").AsFloat()](Object& thing) {
    constexpr int Along = 12, Across = 4;
    const Vec3 size{span / Along, 2, DeckDepth / Across};
    Object& deck = thing.AddChild("Deck").SetTag(tag::Ground);
    auto& floor = deck.Add<BoxCollider>(Vec3{span, size.y, DeckDepth}, Vec3{span, -size.y, 0} / 2.0f);
    auto& bridge = deck.Add<CrushPlatform>();
    bridge.cracked.Bind(deck, cue::Sound(sounds::Crumbling));
    bridge.crumbled.Bind(floor, &Collider::SetEnabled, false);

    for (int i = 0; i < Along * Across; ++i) {
      const int along = i / Across, across = i % Across;
      Object& piece = AddModel(
          thing, "Bridge piece", [](MeshBuilder& m) { m.BevelBox(Vec3{0.94f}, 0.1f, White); },
          MakeMaterial({.tint = Rgb(0xf2c48a).Darker(static_cast<float>(i * 7 % 3) * 0.08f)}));
      piece.SetLocalPosition(Vec3{along + 0.5f, -0.5f, across + 0.5f - Across / 2.0f} * size)
          .SetLocalScale(size);
      piece.Rotate({i * 5 % 7 - 3, 0, i * 3 % 5 - 2});
      bridge._rigidbodies.emplace_back(piece.Add<Body>().SetKinematic(true));
    }
    AddRespawnZone(thing, span);
  };
}

/// A pad that ends at the gap's edge. Its rotor flies whoever lands on it over a gap `span` wide.
Blueprint ReadRotor(const Json& entry) {
  const float span = entry.At("span").AsFloat(), length = NumberOr(entry, "length", 24);
  return [=](Object& thing) {
    Object& pad = thing.AddChild("Pad", {-length / 2, 0, 0});
    AddModel(pad, fmt::format("Rotor pad {}", length), [&](MeshBuilder& m) { RotorPad(m, length); });
    AddSensor(pad, {length, 5, RoadWidth});
    Object& carrier = pad.AddChild("DotMove", {0, Control::StandingHeight + 0.5f, 0});
    carrier.Add<Gathering>();
    AddRotor(carrier);

    const float far = span + length / 2 + 10;
    const Clip flight = Clip()
                            .Move("DotMove", {{0.3f, Vec3{0}},
                                              {1.4f, {far * 0.4f, 16, 0}, Ease::In},
                                              {2.9f, {far, 5, 0}, Ease::Out},
                                              {3, {far, 5, 0}},
                                              {4.4f, {far + 30, 110, 40}, Ease::In}})
                            .Move("DotMove/Rotor", {{0, Vec3{0}}, {0.3f, {0, -3, 0}}})
                            .Active("DotMove/Rotor", {{0, true}, {4.4f, false}})
                            .Call(0, "", cue::Sound(sounds::RotorWhirr))
                            .Call(2.9f, "", &FlyPlayer::FinishMove);
    const Clip hover = Clip().Bob("DotMove/Rotor", {0, 1.5f, 0}, 1.4f).Looping();
    pad.Add<Animator>(
        StateMachine(hover).State("Flight", flight).Go(StateMachine::First, "Flight", {.trigger = "Start"}));
    pad.Add<FlyPlayer>();
  };
}

}  // namespace dorvane::content
