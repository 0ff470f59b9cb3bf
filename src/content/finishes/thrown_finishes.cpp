// The two finishes that fling the blade down a long field of reward blocks: the final-height throw and the
// throwing machine. The blade is weighted so that the best throw lands in the middle of the last block.
#include "content/finishes/aim_widgets.h"
#include "content/finishes/finish_props.h"
#include "game/finishes/throwing_finish.h"
#include "game/hero/cam_move.h"

namespace dorvane::content {
namespace {

// Builds two finishes around one shared field of reward blocks. Each has a start component,
// FinishStart or ThrowingFinish, whose `throwing` event opens the field: AddField builds the
// blocks with colliders off and binds the handler that turns them on, starts the timer and plays
// the sound. A block that pays fetches the hero to its middle, turns the camera there and marks
// the field finished. Both builders also bind the weighing of the blade to that event, with a
// weight of their own, so block lengths and weights have to be tuned together.
constexpr float BlockLength = 80, LastBlockLength = 240, BlockHeight = 13, FieldWidth = 34;
// The last block counts at its own length. Six prizes, for example, make 80 * 5 + 240 = 640.
constexpr float FieldLength = BlockLength * (Prizes.size() - 1) + LastBlockLength;

void Balloon(MeshBuilder& m) {
  m.Sphere(9, {White.Darker(0.15f), White}).Smooth().Scaled({1, 1.15f, 1}).At({0, 30, 0});
  m.Cone(1.6f, 2.4f, White, 6).At({0, 19, 0});
  m.Rod(Vec3{0}, {0, 19, 0}, 0.25f, White, 4);
}

void FieldMarkings(MeshBuilder& m) {
  constexpr float Pitch = 20;
  // The division is cut down to a whole number. For a field of 640 this is 31, so the dashes run
  // from 10 to 610; the arrows, at twice the pitch, number 31 / 2 + 1 = 16 and run from 20 to 620.
  constexpr int Count = FieldLength / Pitch - 1;
  m.Box({1, 0.15f, 5}, White)
      .On({Pitch / 2, 0, FieldWidth / 2 - 2.5f})
      .Mirrored(Axis::Z)
      .Repeated(Count, {Pitch, 0, 0});
  m.Extrude({{0, 0}, {-4, 6}, {-1, 6}, {3, 0}, {-1, -6}, {-4, -6}}, 0.15f, White)
      .Turned({90, 0, 0})
      .On({Pitch, 0, 0})
      .Repeated(Count / 2 + 1, {Pitch * 2, 0, 0});
}

void AddFieldBlock(ThrowingForceFinish& field, const RewardBlock& prize, float x, float length) {
  SimpleFinish& block = AddRewardBlock(field.Owner(), prize, {x, -BlockHeight, 0}, {length, BlockHeight});
  // The block sits BlockHeight below the field's origin and is as high as that, so its top is
  // level with y 0.
  block.Owner().Parent()->SetLocalScale({length, BlockHeight, FieldWidth});
  // Off until the throw; the handler in AddField switches on the blocks listed in
  // `_simpleFinishes`, so a block left out of that list would stay dead.
  block.Owner().Require<Collider>().SetEnabled(false);
  block._allowStickCollision = true;
  block._rewardText->style.size = 9;
  block._rewardText->Owner().SetLocalPosition({0, -BlockHeight / 2, -0.2f});
  field._simpleFinishes.push_back(block);

  // The object that the hero is fetched to and the camera follows: the first block's is at 40,
  // while the last one's is 120 past its start.
  Object& middle = field.Owner().AddChild("Middle", {x + length / 2, 0, 0});
  Object& balloon =
      AddModel(middle, "Prize balloon", Balloon, Tinted(prize.color)).SetLocalPosition({22, 0, 14});
  // The offset in start time keeps the balloons from swaying in step: 0 for the first, 0.8 for the
  // second.
  balloon.Add<Animator>(Clip().Sway("", {2, 0, 4}, 3).Looping()).startTime = x / 100;
  AddSign(balloon, std::to_string(prize.reward), 9, {-8, 33, -7});
  // From the top of the blade, or from wherever he has bounced to, he comes to the block that pays.
  block._finishEvent.Bind(middle.Add<HeroSpot>(), &HeroSpot::Fetch);
  block._finishEvent.Bind(middle, cue::Cheer);
  block._finishEvent.Bind(middle, [](Object& focus) {
    CamMove::Instance->SetTarget(focus);
    CamMove::Instance->SetSpeed(0.07f);
  });
  block._finishEvent.Bind(field, &ThrowingForceFinish::SetFinished, true);
}

/// Its blocks count only from `throwing` on, so that a hero who overshoots the start lands on them unpaid.
void AddField(Object& finish, float start, Event<>& throwing) {
  Object& object = finish.AddChild("Field", {start, 0, 0});
  auto& field = object.Add<ThrowingForceFinish>();
  float x = 0;
  for (const RewardBlock& prize : Prizes) {
    // Compares addresses, not values, so the loop variable has to stay a reference. With a copy
    // the test would fail for the last prize too, and its block would be 80 long.
    AddFieldBlock(field, prize, x, &prize == &Prizes.back() ? LastBlockLength : BlockLength);
    x += BlockLength;
  }
  AddModel(object, "Field markings", FieldMarkings).Require<MeshRenderer>().castsShadows = false;
  AddCliff(object, FieldLength)
      .SetLocalPosition({0, -BlockHeight, 0})
      .SetLocalScale({FieldLength, 1, FieldWidth / RoadWidth});

  throwing.Bind(field, [](ThrowingForceFinish& self) {
    // The colliders come on before the timer starts, so the blocks can already be hit when the
    // timing begins.
    for (const auto& block : self._simpleFinishes) block->Owner().Require<Collider>().SetEnabled(true);
    self.StartTimer();
    cue::Sound(sounds::Fling);
  });
}

void LaunchPad(MeshBuilder& m) {
  m.Cylinder(7, 0.3f, theme::Gold, 16).On(Vec3{0});
  m.Cylinder(5.2f, 0.4f, White, 16).On(Vec3{0});
  m.Extrude(StarOutline(4.4f, 2), 0.5f, theme::Stop).Turned({90, 0, 0}).On(Vec3{0});
}

void DownArrow(MeshBuilder& m) {
  m.Cone(4, 5, theme::Gold, 4).Turned({180, 0, 0}).At({0, 10, 0});
  m.Box({2.6f, 5, 2.6f}, theme::Gold).At({0, 15, 0});
}

/// The machine is a giant crossbow, and the blade its bolt. It points the way that the throw goes.
constexpr float BowPitch = 34, BowHeight = 9, DeckLength = 22;

void Crossbow(MeshBuilder& m) {
  // Only the stock and the arms are pitched. The stand and wheels lie outside the group and stay
  // upright.
  m.Group([](MeshBuilder& bow) {
     bow.BevelBox({34, 2.4f, 4}, 0.5f, Wood).At({12, -2.2f, 0});
     bow.BevelBox({4, 4.4f, 7}, 0.6f, theme::Gold).At({26, -2, 0});
     bow.Group([](MeshBuilder& arm) {
          arm.Rod({26, -1.5f, 2}, {24, -1, 11}, 1.5f, theme::Stop);
          arm.Rod({24, -1, 10.5f}, {17, 0, 20}, 1.1f, theme::Stop);
          arm.Sphere(1.7f, theme::Gold, 8).At({17, 0, 20});
        })
         .Mirrored(Axis::Z);
   }).Turned({0, 0, BowPitch});
  m.BevelBox({9, BowHeight + 3, 2}, 0.5f, Wood.Darker(0.15f))
      .Tapered(0.6f)
      .On({7, -BowHeight, 4})
      .Mirrored(Axis::Z);
  // The origin is BowHeight above the deck, so a wheel of radius 4.6 centred at 4.6 - 9 just
  // touches the ground.
  m.Cylinder(4.6f, 1.6f, theme::Neutral).Turned({90, 0, 0}).At({7, 4.6f - BowHeight, 6.4f}).Mirrored(Axis::Z);
  m.Cylinder(1.5f, 15.4f, theme::Gold, 8).Turned({90, 0, 0}).At({7, 4.6f - BowHeight, 0});
}

/// Drawn back from the tips of the bow, which are its origin.
void BowString(MeshBuilder& m) { m.Rod({-17, 0, 0}, {0, 0, 20}, 0.35f, White, 4).Mirrored(Axis::Z); }

Object& AddCarriage(Object& finish, Vec3 home) {
  Object& rotator = finish.AddChild("Rotator", home);
  Object& tilt = rotator.AddChild("Tilt");
  // The clamp hangs from Tilt beside this chain, so raising Tilt turns the clamp and the grip
  // together.
  tilt.AddChild("Arm").AddChild("Holder").AddChild("Grip");
  AddModel(tilt, "Bolt clamp", [](MeshBuilder& m) {
    m.BevelBox({4, 5, 5}, 0.7f, theme::Neutral).At({-1, 0, 0});
    m.BevelBox({5, 1.2f, 3}, 0.3f, theme::Gold).At({2.5f, 1.8f, 0}).Mirrored(Axis::Y);
  });
  // Disabled, so the arm lies level until something enables it. It then rises to BowPitch, the
  // angle of the stock, between 0.2 and 0.9 seconds.
  rotator.Add<Animator>(Clip().Turn("Tilt", {{0.2f, Vec3{0}}, {0.9f, {0, 0, BowPitch}, Ease::OutBack}}))
      .SetEnabled(false);
  return rotator;
}

}  // namespace

void BuildFinalHeightFinish(Object& finish) {
  // The pad has a radius of 7, so with its centre 9 before the field it ends 2 short of the first
  // block.
  constexpr float PadX = RunUp + 9, FieldStart = PadX + 9;
  BeginFinish(finish, FieldStart + FieldLength, FieldStart);
  Object& pad = AddModel(finish, "Launch pad", LaunchPad).SetLocalPosition({PadX, 0, 0});
  Object& hint = AddHandHint(pad, {8, 9, -14}, 0.9f);

  auto& start = AddGate(finish).Add<FinishStart>();
  start._finalAimTask = SlidingHandle();
  start.FinishPoint = pad.AddChild("FinishPoint", {0, 1, 0});
  start.FinishBlock = AddModel(pad, "Down arrow", DownArrow);
  start.FinishBlock->Add<Animator>(Clip().Bob("", {0, 3, 0}, 1).Spin("", {0, 90, 0}, 1).Looping());
  start.ready.Bind(hint, &Object::SetActive, true);
  start.grown.Bind(hint, &Object::SetActive, false);
  // Tuned to the field's length: the best throw should come down 120 short of the field's end, in
  // the middle of the last block.
  start.throwing.Bind(finish, cue::WeighBlade, 140.f);
  start.throwing.Bind(AddParticles(pad, "Dust", DustPuff()), &ParticleSystem::Play);
  AddField(finish, FieldStart, start.throwing);
}

void BuildThrowingFinish(Object& finish) {
  constexpr float FieldStart = RunUp + DeckLength;
  constexpr Vec3 Breech{RunUp + 4, BowHeight, 0};
  BeginFinish(finish, FieldStart + FieldLength);
  cue::SetView({{16, 24, 0}, 185, 50, 18});
  Object& deck = finish.AddChild("Deck", {RunUp, 0, 0});
  BuildIsland(deck, DeckLength);
  Object& bow = AddModel(finish, "Crossbow", Crossbow).SetLocalPosition(Breech);
  // The pitched parent makes the string's own x axis run along the stock, which the clip below
  // depends on.
  Object& string =
      AddModel(bow.AddChild("Stock").SetLocalRotation(Euler(0, 0, BowPitch)), "Bow string", BowString);
  // Shrinking x to 0.05 brings the drawn point from 17 behind the tips to 0.85, so the string
  // snaps nearly straight. The position of 17 below puts its origin between the tips, which
  // therefore stay put.
  const Clip twang = Clip().Stretch("", {{0, Vec3{1}}, {0.7f, {0.05f, 1, 1}, Ease::OutElastic}});
  auto& bowString = string.SetLocalPosition({17, 0, 0}).Add<Animator>(StateMachine().On("Loose", twang));

  // As long as the field: a hero who comes down without his blade is seized at his next swing.
  auto& machine = AddGate(finish, RunUp, DeckLength + FieldLength).Add<ThrowingFinish>();
  machine._startPoint = finish.AddChild("StartPoint", Breech);
  machine._rotator = AddCarriage(finish, Breech);
  // BuildIsland has to run first, since the child is looked up by name here.
  machine._finishStartBlock = deck.Child("Ground");
  machine.loading.Bind(bow, cue::SoundAt, sounds::Winch);
  // The camera is dereferenced while the finish is being built, so CamMove::Instance must be set
  // by then. The blocks' handlers look it up when they fire.
  machine.loading.Bind(*CamMove::Instance, &CamMove::SetDrumCameraPosition);
  machine.throwing.Bind(finish, cue::WeighBlade, 85.f);
  machine.throwing.Bind(bowString, &Animator::SetTrigger, std::string("Loose"));
  AddField(finish, FieldStart, machine.throwing);

  // A throw that gets as far as the last block sets off a salute.
  Object& curtain = finish.AddChild("Salute", {FieldStart + FieldLength - LastBlockLength, 0, 0});
  // Covers the last block from end to end and from the ground up to 400, so a blade still high in
  // the air sets it off as well.
  AddSensor(curtain, {LastBlockLength, 400, FieldWidth}, {LastBlockLength / 2, 200, 0});
  auto& salute = curtain.Add<ThrowingFinishTriggerBox>()._triggerEvent;
  for (const float z : {-FieldWidth / 2, FieldWidth / 2}) {
    salute.Bind(AddParticles(curtain, "Confetti", Confetti(), {BlockLength, 0, z}), &ParticleSystem::Play);
  }
}

}  // namespace dorvane::content
