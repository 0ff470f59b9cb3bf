// A crystal chasm hung with rings. The richer ones are further out, where only a long blade reaches.
#include "game/finishes/abyss_finish.h"

#include "content/finishes/finish_props.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"

namespace dorvane::content {
namespace {

constexpr float Width = 100, Depth = 132;
/// Thick air: they sink at a pace that can be followed, and nearly straight down from where they tipped over.
constexpr float AirDrag = 2;
// Rows lie at depths 20, 42, 64, 86 and 108, all above the floor at 132. Rings are 14 across and
// their columns at least 20 apart, so neighbours do not overlap.
constexpr float FirstRow = 20, RowSpacing = 22, RingRadius = 7;
constexpr int Rows = 5, StartingAward = 25;
struct Column {
  float x;
  RewardBlock ring;
};
constexpr std::array<Column, 3> Columns{
    {{9, {1, theme::Diamond}}, {29, {10, theme::Pink}}, {51, {25, theme::Gold}}}};

/// The middle of the blade while the hero whirls round on it, and then the hero.
class FallFocus : public Component {
  void OnFrame() override {
    const Control& hero = *Control::Instance;
    const Vec3 place = hero.Owner().Position();
    // A hero with a parent is still on the blade: the point is then 30% of the way from the
    // blade's middle to him, which damps his circling. Without a parent it is his own place.
    Owner().SetPosition(hero.Owner().Parent() ? Lerp(hero.MidleStick->Position(), place, 0.3f) : place);
  }
};

void Chasm(MeshBuilder& m) {
  constexpr Color Deep = Rgb(0x8a6fe8), High = Rgb(0xcfc4ff);
  // A fixed seed of its own gives the same chasm every time, without drawing on the game's random
  // source. Each shape takes the next numbers in turn, so an added draw changes all the shapes
  // after it.
  Random random(3);
  const auto crystal = [&](Vec3 foot, float lean) {
    const float size = random.Range(1.6f, 3.2f);
    m.Lathe({{size * 0.7f, 0}, {size, size * 2.5f}, {0, size * 4}}, {Rgb(0x7fd8ff), White}, 5)
        .Turned({lean, 0, random.Range(-30.f, 30.f)})
        .At(foot);
  };
  for (float x = -6; x < Width + 50; x += 16) {
    const float front = random.Range(20.f, 26.f), top = random.Range(-16.f, -4.f);
    // Each slab reaches from 20 below the floor up to its top: with top at -10 it is 142 high,
    // from -152 to -10. The slabs are as wide as the loop's step, so they leave no gaps.
    m.Box({16, Depth + 20 + top, 20}, {Deep, High}).On({x, -Depth - 20, front + 10});
    for (int i = 0; i < 3; ++i)
      crystal({x + random.Range(-5.f, 5.f), random.Range(-Depth, top - 10), front + 1}, -45);
    crystal({x, -Depth, front - 5}, 0);
  }
  m.Box({Width + 200, 20, 190}, High).On({Width / 2, -Depth - 20, -60});
  for (int i = 0; i < 26; ++i)
    crystal({random.Range(-40.f, Width), -Depth - 1, random.Range(-62.f, -30.f)}, 0);
  for (float x = 12; x < Width; x += 19) {
    m.Dome(random.Range(4.f, 7.f), theme::Gold, 7)
        .Scaled({1, 0.55f, 1})
        .At({x, -Depth, random.Range(9.f, 13.f)});
  }
}

void AddRing(Object& abyss, AbyssFinish& rules, const RewardBlock& prize, Vec3 place) {
  Object& object = abyss.AddChild("Ring", place);
  auto& ring = object.Add<CircleController>();
  ring._selfTrigger = AddSensor(object, {RingRadius * 2, 1, RingRadius * 2});
  ring._award = prize.reward;
  ring._abyssFinish = rules;
  ring._particle = AddParticles(object, "Sparks", Sparks(prize.color));
  // The torus is modelled in white, so the prize's tint alone gives its colour. The sign is a
  // child of this model and goes wherever it goes.
  ring._circle = AddModel(
      object, "Abyss ring",
      [](MeshBuilder& m) {
        m.Torus(RingRadius, 1.1f, White).Turned({-14, 0, 0});
      },
      Tinted(prize.color));
  ring._circle->Require<MeshRenderer>().castsShadows = false;
  AddSign(*ring._circle, "+" + std::to_string(prize.reward), 5, {0, 4, 0});
}

}  // namespace

// Control passes along events: the sensor at the mouth starts the fall, rings raise the award, and
// the hero's landing ends the finish.
void BuildAbyssFinish(Object& finish) {
  BeginFinish(finish, RunUp + Width);
  cue::SetView({{24, -4, 0}, 145, 40, 20});
  AddApproach(finish).Add<HeroZone>().entered.Bind(*CamMove::Instance, &CamMove::SetDrumCameraPosition);
  Object& abyss = finish.AddChild("Abyss", {RunUp, 0, 0});
  AddModel(abyss, "Chasm", Chasm).Require<MeshRenderer>().castsShadows = false;
  // Lies across the mouth from 14 to 4 below the road, above the first row of rings at 20.
  AddSensor(abyss, {Width * 2, 10, RoadWidth}, {Width, -9, 0});
  auto& rules = abyss.Add<AbyssFinish>();
  rules._award = StartingAward;
  for (const Column& column : Columns) {
    for (int row = 0; row < Rows; ++row)
      AddRing(abyss, rules, column.ring, {column.x, -FirstRow - RowSpacing * row, 0});
  }

  PrizeTag& tag = AddPrizeTag(finish);
  rules.awardRaised.Bind(tag, &PrizeTag::Show);
  // The tag opens with the same number that the rules start from, so the two must change together.
  rules.entered.Bind(tag, &PrizeTag::Show, StartingAward);
  rules.entered.Bind(abyss, [](Object&) {
    auto& blade = Control::Instance->StickParent->Require<Body>();
    // The hero and the blade get the same drag, or one would fall ahead of the other. With no
    // angular drag the blade keeps its spin.
    blade.drag = Control::Instance->Owner().Require<Body>().drag = AirDrag;
    blade.angularDrag = 0;
  });
  rules.entered.Bind(abyss, cue::SoundAt, sounds::LongFall);
  // The camera follows this helper instead of the hero, so it stays steady while he circles the
  // blade.
  rules.entered.Bind(finish.AddChild("FallFocus").Add<FallFocus>(), [](FallFocus& focus) {
    CamMove::Instance->SetTarget(focus.Owner());
    CamMove::Instance->SetSpeed(0.2f);
    CamMove::Instance->LookAtHero(true);
  });

  // Wider than anything can drift, and no floor to swing from.
  constexpr Vec3 FloorSize{Width * 6, 20, RoadWidth};
  // With a width of 600 the middle is at 200, so the floor runs from -100 to 500, measured from
  // the edge of the chasm.
  const Vec3 middle{FloorSize.x / 2 - Width, -Depth, 0};
  // The collider is shifted down by half its height, which puts its upper face exactly at the
  // chasm's depth.
  abyss.AddChild("Floor", middle)
      .SetLayer(layer::Sensor)
      .Add<BoxCollider>(FloorSize, axis::Down * (FloorSize.y / 2));
  Object& bottom = abyss.AddChild("Bottom", middle);
  AddSensor(bottom, {FloorSize.x, 4, RoadWidth});
  // Reaching the bottom is bound just to a cheer here. Finished is bound to the landing further
  // down.
  bottom.Add<AbyssFinishTrigger>().reached.Bind(bottom, cue::Cheer);

  // The blade may stop with the hero high above; the fall has ended when he has dropped from it.
  Object& ground = abyss.AddChild("Landing", middle);
  AddSensor(ground, {FloorSize.x, 6, RoadWidth});
  Event<>& landed = ground.Add<HeroZone>().entered;
  landed.Bind(ground, cue::FreeHero);
  landed.Bind(AddParticles(ground, "Spray", DiamondSpray()), [](ParticleSystem& spray) {
    // Moved to the hero before it plays, since he can come down anywhere along the floor.
    spray.Owner().SetPosition(Control::Instance->Owner().Position() + Vec3{4, 0, 6});
    spray.Play();
    cue::Sound(sounds::ChestBursts);
  });
  landed.Bind(rules, &AbyssFinish::Finished);
}

}  // namespace dorvane::content
