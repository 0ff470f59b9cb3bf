// The strength tester: the hero steps into the lift, and a mallet on a see-saw sends it up past the chests.
#include "game/finishes/sledgehammer_finish.h"

#include "content/finishes/finish_props.h"
#include "game/finishes/aim_panel.h"

namespace dorvane::content {
namespace {

// Builds a strength tester: a tower with a lift, a column of loose blocks over it, a chest for
// each prize and a mallet machine beside it. Entering the gate fetches the hero to the seat in the
// lift, and his arrival opens the aim panel. Aiming triggers the mallet's strike and, once
// StrikeTime has passed, hands the power to SledgehammerFinish::SetFinish. The tower's panels, the
// chests, the block colours and the lift's end points share FirstChest and ChestSpacing, so they
// move together when those change.
constexpr float TowerX = RunUp + 44;
/// The slider is the lift's roof, which knocks the blocks away before the hero reaches them.
constexpr float LiftHeight = 17.4f;
constexpr float FirstChest = 15, ChestSpacing = 14, TowerHeight = 106;
constexpr float MalletReach = 20, StrikeTime = 0.3f;

void Tower(MeshBuilder& m) {
  m.BevelBox({20, 2, 6}, 0.5f, theme::Stop).On({0, 0, 6});
  m.Box({1.6f, TowerHeight, 1.6f}, Cream).On({6.6f, 0, 5}).Mirrored(Axis::X);
  // Four below the chest. The shelf starts 2.6 above the foot and is 1.4 thick, so its top is
  // exactly the chest's height: 11 + 2.6 + 1.4 = 15, and 29 for the next.
  float foot = FirstChest - 4;
  for (const RewardBlock& prize : Prizes) {
    m.Box({12, ChestSpacing - 0.6f, 1}, {prize.color, prize.color.Lighter(0.35f)}).On({0, foot, 5.6f});
    m.BevelBox({14, 1.4f, 10}, 0.4f, prize.color).On({14, foot + 2.6f, 2});
    foot += ChestSpacing;
  }
  m.BevelBox({17, 2.4f, 5}, 0.6f, theme::Stop).On({0, TowerHeight, 4});
  m.Lathe({{6, 0}, {4.6f, 1.5f}, {4, 5}, {2.4f, 7.5f}, {0, 8.2f}}, theme::Gold)
      .Smooth()
      .On({0, TowerHeight + 2.4f, 4});
}

/// About its roof.
void Lift(MeshBuilder& m) {
  // A cone of four sides is a pyramid; the turn of 45 degrees sets its edges square to the tower.
  m.Cone(7, 3.5f, theme::Stop, 4).Turned({0, 45, 0}).On({0, -1.5f, 0});
  // The floor's top lies at -LiftHeight + 2.8, the same height at which the hero's seat is hung.
  // Move both together or he floats or sinks.
  m.BevelBox({10, 1.2f, 8}, 0.4f, theme::Stop).On({0, -LiftHeight + 1.6f, 0});
  m.Box({0.8f, LiftHeight - 3, 0.8f}, theme::Gold).On({4.3f, -LiftHeight + 2, 3.3f}).Mirrored(Axis::X);
}

/// About its pivot, lying along x as it does when it strikes.
void Mallet(MeshBuilder& m) {
  m.Rod({-3, 0, 0}, {MalletReach, 0, 0}, 1, Wood, 8);
  m.Cylinder(4.6f, 11, theme::Stop).At({MalletReach, 0, 0});
  m.Cylinder(5, 1.8f, Cream).At({MalletReach, 5, 0}).Mirrored(Axis::Y);
  m.Sphere(2, theme::Gold, 8);
}

void SeeSaw(MeshBuilder& m) {
  m.Box({21, 1, 5}, Wood);
  // The target is 8 short of the pivot. With the see-saw at 28 along the machine that comes to 20,
  // which is MalletReach, so the head lands on it.
  m.Cylinder(3.6f, 0.8f, White).On({-8, 0.5f, 0});
  m.Cylinder(2, 1, theme::Stop).On({-8, 0.5f, 0});
}

Animator& AddMallet(Object& tower) {
  // The machine stands 38 before the tower, which brings the see-saw's far end, about 10 past its
  // pivot at 28, under the middle of the lift.
  Object& machine = tower.AddChild("Machine", {-38, 0, 4});
  AddModel(machine, "Mallet post", [](MeshBuilder& m) {
    m.BevelBox({5, 9, 4}, 0.5f, theme::Neutral).Tapered(0.6f).On({0, 0, 1});
    m.Cone(2.4f, 2.6f, theme::Neutral, 4).On({28, 0, 0});
  });
  AddModel(machine, "Mallet", Mallet).SetLocalPosition({0, 8, 0});
  AddModel(machine, "See-saw", SeeSaw).SetLocalPosition({28, 2.8f, 0}).SetLocalRotation(Euler(0, 0, -12));
  AddParticles(machine, "Dust", DustPuff(), {MalletReach, 3, 0});
  // The idle sway ends on its first angle, so it loops smoothly. A strike begins at 70, inside the
  // sway's 62 to 76, which keeps the jump into it to 8 degrees at most.
  const Clip poised =
      Clip().Rotation("Mallet", {{0, {0, 0, 62}}, {0.8f, {0, 0, 76}}, {1.6f, {0, 0, 62}}}).Looping();
  // The mallet draws back to 100 degrees, falls to level at StrikeTime, bounces by 12 and settles.
  // The see-saw tips during the last 0.03 seconds of the fall, and dust and sound come at the
  // impact. Tracks name children of the machine, so the names must match those above.
  const Clip strike = Clip()
                          .Rotation("Mallet", {{0, {0, 0, 70}},
                                               {0.15f, {0, 0, 100}, Ease::Out},
                                               {StrikeTime, Vec3{0}, Ease::In},
                                               {0.42f, {0, 0, 12}, Ease::Out},
                                               {0.6f, Vec3{0}, Ease::In}})
                          .Rotation("See-saw", {{StrikeTime - 0.03f, {0, 0, -12}}, {StrikeTime, {0, 0, 12}}})
                          .Call(StrikeTime, "Dust", &ParticleSystem::Play)
                          .Call(StrikeTime, "", [](Object&) { cue::Sound(sounds::MalletStrike); });
  return machine.Add<Animator>(StateMachine(poised).On("Strike", strike));
}

void AddLooseBlocks(Object& tower, SledgehammerFinish& rules) {
  constexpr float Side = 3.5f;
  // Two columns of blocks from 21.4 up, in steps of 3.5. The first row clears the peak of the
  // lift's roof, which stands at 19.4 before the strike.
  for (float y = LiftHeight + 4; y < TowerHeight - Side; y += Side) {
    // Colours change with the prize panels: 21.4 gives 0, and 35.4 gives 14.4 / 14, so 1. The
    // maximum keeps a negative value from being converted to unsigned, and the minimum below holds
    // the topmost rows to the last prize.
    const auto rung = static_cast<std::size_t>(std::max(y - FirstChest - 6, 0.0f) / ChestSpacing);
    const MaterialPtr paint = Tinted(Prizes[std::min(rung, Prizes.size() - 1)].color.Lighter(0.25f));
    for (const float x : {-Side / 2, Side / 2}) {
      Object& block = tower.AddChild("Block", {x, y, 2.5f}).SetLocalScale(Side - 0.25f);
      block.Add<MeshRenderer>(UnitCube(), paint).castsShadows = false;
      rules._cutedBlocks.push_back(block);
    }
  }
}

SledgehammerFinishBox& AddBox(Object& tower, const RewardBlock& prize, float height) {
  Object& chest = tower.AddChild("Box", {15, height, 1});
  BuildChest(chest);
  auto& box = chest.Add<SledgehammerFinishBox>();
  box._reward = prize.reward;
  box._rewardText = {AddSign(chest, "", 7, {13.5f, 4, -7})};
  box._diamondPref = BuildLooseDiamond;
  // Better prizes burst into more diamonds: a reward of 100 gives 14.
  box._diamondObjectCount = 8 + prize.reward / 15;
  box._openParticle = {AddParticles(chest, "Sparks", Sparks(prize.color), {0, 4, -4})};
  box.passed.Bind(chest, cue::SoundAt, sounds::PrizePassed);
  // Reads back the sign stored a few lines up, so the list has to be filled first. The trigger
  // name "Win" must be the same in the state machine and in the binding.
  WorldText& sign = *box._rewardText.front();
  const Clip swell = Clip().Scale("", {{0, 1}, {0.4f, 1.45f, Ease::OutBack}});
  box.chosen.Bind(sign.Owner().Add<Animator>(StateMachine().On("Win", swell)), &Animator::SetTrigger,
                  std::string("Win"));
  box.chosen.Bind(sign, &WorldText::SetColor, theme::Gold);
  box.chosen.Bind(AddParticles(chest, "Confetti", Confetti(), {0, 4, -4}), &ParticleSystem::Play);
  return box;
}

}  // namespace

void BuildSledgehammerFinish(Object& finish) {
  BeginFinish(finish, TowerX + 40, TowerX + 30);
  cue::SetView({{-7, 30, 0}, 175, 32, 10});
  Object& tower = finish.AddChild("Tower", {TowerX, 0, 0});
  AddModel(tower, "Strength tower", Tower);

  auto& rules = tower.Add<SledgehammerFinish>();
  rules._handle = AddModel(tower, "Lift", Lift).SetLocalPosition({0, LiftHeight, 0});
  // At 23 the low point is past the first chest at 15 and short of the second at 29. The high
  // point is one whole spacing above the last chest.
  rules._lowestPoint = tower.AddChild("LowestPoint", {0, FirstChest + 8, 0});
  rules._highPoint = tower.AddChild("HighPoint", {0, FirstChest + ChestSpacing * Prizes.size(), 0});
  AddLooseBlocks(tower, rules);
  // One spacing low, as the loop adds before each call: 1 becomes 15, then 29.
  float height = FirstChest - ChestSpacing;
  for (const RewardBlock& prize : Prizes)
    rules._boxes.push_back(AddBox(tower, prize, height += ChestSpacing));

  auto& seat = rules._handle->AddChild("Seat", {0, -LiftHeight + 2.8f, 0}).Add<HeroSpot>();
  auto& gate = AddGate(finish).Add<HeroZone>();
  gate.entered.Bind(seat, &HeroSpot::Fetch);
  gate.entered.Bind(tower, cue::SoundAt, sounds::Hop);
  gate.entered.Bind(tower, cue::Watch);

  auto& aim = finish.Add<AimRelay>();
  seat.arrived.Bind(aim, &AimRelay::ActiveAimPanel);
  aim.aimed.Bind(AddMallet(tower), &Animator::SetTrigger, std::string("Strike"));
  aim.aimed.Bind(finish, cue::Cheer);
  aim.aimed.Bind(rules, [](SledgehammerFinish& self, float power) {
    // The call runs 0.3 seconds later, as the mallet lands. By then the parameter is gone, so
    // power is captured by value; self is a reference, so the component must still exist.
    self.After(Seconds(StrikeTime), [&self, power] { self.SetFinish(power); });
  });
}

}  // namespace dorvane::content
