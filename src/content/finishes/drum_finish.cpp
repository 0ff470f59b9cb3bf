// A toy drum as wide as the longest blade, level with the road, that turns like a roulette wheel.
#include "game/finishes/drum_finish.h"

#include "content/finishes/finish_props.h"

namespace dorvane::content {
namespace {

// The drum's near rim touches the finish line: its middle is put at RunUp + Radius, 26 + 37 = 63,
// and the finish is 26 + 74 = 100 long.
constexpr float Radius = 37, Height = 22, BullsEye = 6, SecondsPerTurn = 14;
/// As places in `Prizes`. The best of all is the bull's-eye.
constexpr std::array<std::size_t, 8> Sectors{4, 0, 3, 1, 2, 0, 3, 1};
constexpr float SectorAngle = 360.0f / Sectors.size();

/// About the middle of its skin.
void Drum(MeshBuilder& m) {
  constexpr int Sides = 24, Cords = 12;
  // The body stops 0.4 below road level, which leaves room for the coloured skin laid on it.
  m.Cylinder(Radius, Height - 0.4f, {theme::Stop.Darker(0.1f), theme::Stop}, Sides)
      .Smooth()
      .On({0, -Height, 0});
  m.Torus(Radius, 1.5f, Cream, Sides).At({0, -1.2f, 0}).Repeated(2, {0, 2 - Height, 0});
  const Vec3 top{Radius + 1, -2, 0};
  // Half of the 30 degrees between cords, so 15. Each cord and its mirror image spread from one
  // point at the top, and their feet meet those of the next pairs, which closes the zigzag.
  const Vec3 bottom = Euler(0, 180.0f / Cords, 0) * Vec3{Radius + 1, 2 - Height, 0};
  m.Rod(top, bottom, 0.55f, theme::Gold, 4).Mirrored(Axis::Z).Around(Cords, Axis::Y);
  for (std::size_t i = 0; i < Sectors.size(); ++i) {
    // Each sector spans -22 to 22 degrees of its 45, leaving a gap of one degree between
    // neighbours.
    m.Extrude(ArcOutline(Radius - 1, BullsEye, 0.5f - SectorAngle / 2, SectorAngle / 2 - 0.5f, 3), 0.4f,
              Prizes[Sectors[i]].color)
        .Turned({90, SectorAngle * i, 0})
        .At({0, -0.2f, 0});
  }
  m.Cylinder(BullsEye + 1, 0.5f, White, 16).On({0, -0.4f, 0});
  // Its top is at 0.2 and the white disc's at 0.1, so the two never share a plane and flicker.
  m.Cylinder(BullsEye, 0.6f, Prizes.back().color, 16).On({0, -0.4f, 0});
}

void Drumstick(MeshBuilder& m) {
  m.Rod(Vec3{0}, {0, 0, -24}, 0.9f, Wood);
  m.Sphere(3.2f, Cream).Smooth().At({0, 0, -24});
}

// One beat lasts 0.9 seconds and the second stick starts 0.45 into it, so the two strike in turn.
// A stick is held 56 from the drum's middle and is 24 long, so its head comes down 5 inside the
// rim.
void AddDrumsticks(Object& stand) {
  float phase = 0;
  for (const float around : {20.0f, 75.0f}) {
    Object& arm = stand.AddChild("Arm").SetLocalRotation(Euler(0, around, 0));
    const Clip beat =
        Clip().Turn("", {{0, Vec3{0}}, {0.5f, {40, 0, 0}, Ease::Out}, {0.9f, Vec3{0}, Ease::In}}).Looping();
    AddModel(arm, "Drumstick", Drumstick)
        .SetLocalPosition({0, 3.4f, Radius + 19})
        .Add<Animator>(beat)
        .startTime = phase;
    AddModel(arm, "Drumstick post", [](MeshBuilder& m) {
      m.Rod({0, 3.4f, Radius + 19}, {0, -Height - 4, Radius - 6}, 1.2f, theme::Neutral);
      m.Sphere(2.2f, theme::Gold, 8).At({0, 3.4f, Radius + 19});
    });
    phase += 0.45f;
  }
}

// The returned prize keeps a handle to its mark, through which the listener to `struck` later
// finds the sign to hide and the confetti to play.
DrumSkin::Prize Mark(Object& drum, const RewardBlock& prize, Vec3 place) {
  Object& mark = drum.AddChild("Mark", place);
  AddSign(mark, std::to_string(prize.reward), 6, {0, 3.4f, 0});
  AddParticles(mark, "Confetti", Confetti());
  return {prize.reward, mark};
}

}  // namespace

void BuildDrumFinish(Object& finish) {
  BeginFinish(finish, RunUp + Radius * 2);
  cue::SetView({{27, 0, 0}, 165, 52, 32});
  Object& stand = finish.AddChild("Stand", {RunUp + Radius, 0, 0});
  AddCliff(stand, Radius).SetLocalPosition({-Radius / 2, -Height, 0}).SetLocalScale({Radius, 1, 2.4f});
  // The ground is a box on the stand, not on the drum, so it keeps still while the drum turns.
  // With its middle at -11 its top is at 0, level with the road.
  stand.AddChild("Skin")
      .SetTag(tag::Ground)
      .Add<BoxCollider>(Vec3{Radius * 2, Height, RoadWidth}, axis::Down * (Height / 2));
  AddDrumsticks(stand);

  Object& drum = AddModel(stand, "Drum", Drum);
  drum.Require<MeshRenderer>().receivesShadows = true;
  drum.Require<MeshRenderer>().castsShadows = false;
  auto& turning = drum.Add<Animator>(Clip().Spin("", {0, 360, 0}, SecondsPerTurn).Looping());
  auto& skin = drum.Add<DrumSkin>();
  skin.bullsEye = Mark(drum, Prizes.back(), Vec3{0});
  skin.bullsEyeRadius = BullsEye;
  for (std::size_t i = 0; i < Sectors.size(); ++i) {
    // The same angle turns the coloured sector in Drum, so index i must mean the same prize in
    // both loops, or a sign would stand on another prize's colour.
    skin.sectors.push_back(
        Mark(drum, Prizes[Sectors[i]], Euler(0, SectorAngle * i, 0) * Vec3{Radius * 0.68f, 0, 0}));
  }

  auto& trigger = AddApproach(finish).Add<DrumFinishTrigger>();
  trigger._drumObj = drum;
  Object& surface = stand.AddChild("Surface");
  // It runs from -34 to 37 about the drum's middle, so it begins 3 past the line.
  AddSensor(surface, {Radius * 2 - 3, 1, RoadWidth}, {1.5f, 0, 0});
  Event<>& landed = surface.Add<HeroZone>().entered;
  landed.Bind(trigger, &DrumFinishTrigger::DisactiveHero);
  landed.Bind(trigger, &DrumFinishTrigger::SetDrumAsStickParent);
  landed.Bind(skin, &DrumSkin::Strike);
  landed.Bind(stand, cue::Cheer);
  landed.Bind(stand, cue::SoundAt, sounds::DrumBeat);
  landed.Bind(stand.AddChild("Focus", {-27, 0, 0}), cue::Watch);
  // At 0.6 of its speed a turn takes about 23 seconds instead of 14.
  landed.Bind(turning, [](Animator& animator) { animator.speed = 0.6f; });
  skin.struck.Bind(AddPrizeTag(finish), [](PrizeTag& tag, const DrumSkin::Prize& prize) {
    tag.Show(prize.reward);
    prize.mark->Child("Sign").SetActive(false);
    prize.mark->GetInChildren<ParticleSystem>()->Play();
  });
}

}  // namespace dorvane::content
