// The Ferris wheel. The throw always takes the same course, so it is the moment of the tap that picks the
// cabin: the one in the sight.
#include "game/finishes/ferris_wheel_finish.h"

#include "content/finishes/finish_props.h"
#include "engine/render/sprite_renderer.h"

namespace dorvane::content {
namespace {

constexpr float StandX = RunUp - 6, Radius = 27, Foot = -30, SecondsPerTurn = 11;
// The throw starts at StandX, so SightAngle holds only for this distance of 66, this height and
// the present SecondsPerTurn. Change one of them and the angle must be found again.
constexpr Vec3 Axle{StandX + 66, 20, 0};
/// Where, anticlockwise from +x, a cabin must be at the tap for the blade to meet it first.
constexpr float SightAngle = 150;
// The frames stand on either side of the cabins, which are 8 deep and so reach only 4 from the
// middle.
constexpr float FrameZ = 5.5f;
/// As places in `Prizes`, the jackpot first.
constexpr std::array<std::size_t, 8> Cabins{5, 0, 3, 1, 4, 0, 2, 1};

void Frame(MeshBuilder& m) {
  const int spokes = static_cast<int>(Cabins.size());
  m.Torus(Radius, 0.7f, White, 24, 4).Turned({90, 0, 0});
  m.Torus(Radius * 0.45f, 0.5f, theme::Pink, 16, 4).Turned({90, 0, 0});
  // There are as many spokes as cabins, and AddWheel spaces the cabins by the same angle from +x,
  // so each spoke ends at a cabin.
  m.Rod(Vec3{0}, {Radius, 0, 0}, 0.5f, White, 4).Around(spokes, Axis::Z);
  m.Sphere(1.1f, theme::Gold, 6).At({Radius, 0, 0}).Around(spokes * 3, Axis::Z);
}

void Hub(MeshBuilder& m) {
  m.Cylinder(2.4f, FrameZ * 2 + 6, theme::Stop).Turned({90, 0, 0});
  m.Extrude(StarOutline(6, 2.8f), 1.2f, theme::Gold).At({0, 0, -FrameZ - 3.5f});
}

void Legs(MeshBuilder& m) {
  // The model is placed at the axle, so subtracting the axle's height, -30 - 20 = -50, brings the
  // feet down to the fairground.
  m.Rod({0, 0, FrameZ + 2}, {17, Foot - Axle.y, FrameZ + 2}, 1.5f, Steel).Mirrored(Axis::X);
}

// A kinematic body ignores gravity and forces, so the part keeps its place on the turning wheel
// until that is switched off.
Body& Loose(Object& part) { return part.Add<Body>(10).SetKinematic(true); }

// Builds a cabin whose tub and roof are separate bodies, and binds to its `won` event all that
// depends on this cabin alone. The prize tag and the link to the finish's rules are added by
// BuildFerrisWheelFinish.
FerrisWheelBox& AddCabin(Object& cabin, const RewardBlock& prize) {
  // Stays off until `thrown` enables it.
  AddSensor(cabin, {9, 9, 8}).SetEnabled(false);
  auto& box = cabin.Add<FerrisWheelBox>();
  box._boxReward = prize.reward;
  const auto tub = [](MeshBuilder& m) {
    m.BevelBox({9, 5.4f, 8}, 0.9f, {White.Darker(0.15f), White}).At({0, -2.4f, 0});
    m.Box({0.6f, 4, 0.6f}, White).At({3.6f, 2, 3}).Mirrored(Axis::X).Mirrored(Axis::Z);
  };
  // A cone of four sides is a pyramid, and the turn of 45 degrees lines its edges up with the
  // tub's.
  const auto roof = [](MeshBuilder& m) { m.Cone(7, 3, White, 4).Turned({0, 45, 0}).On({0, 3.6f, 0}); };
  box._boxParts = {AddModel(cabin, "Cabin tub", tub, Tinted(prize.color)),
                   AddModel(cabin, "Cabin roof", roof, Tinted(prize.color))};
  for (const auto& part : box._boxParts) Loose(*part);
  // The sign belongs to the tub, so it goes wherever the tub goes.
  AddSign(*box._boxParts.front(), std::to_string(prize.reward), 5.6f, {-6, 1, -12});

  box._particle = AddParticles(cabin, "Splinters", DustPuff());
  box._particle2 = AddParticles(cabin, "Confetti", Confetti());
  box._diamondSpawnPoint = cabin;
  // The division drops the remainder: a prize of 30 gives 4 + 1 = 5 diamonds, 75 gives 7 and 200
  // gives 14.
  box._diamondsToSpawn = 4 + prize.reward / 20;
  box._diamondTemplate = [](Object& diamond) {
    BuildLooseDiamond(diamond);
    diamond.Add<Body>();
  };

  // The hero ends on a cloud where the cabin was.
  Object& cloud = AddModel(cabin, "Winner's cloud",
                           [](MeshBuilder& m) {
                             m.BevelBox({10, 2.4f, 7}, 1, White).At({0, -1.2f, 0});
                             m.BevelBox({6, 2.4f, 9}, 1, White).At({1, -2.4f, 0});
                           })
                      .SetLocalPosition({0, -4, 0})
                      .SetActive(false);
  // The cloud swells from a tenth of its size to the whole in 0.4 seconds.
  cloud.Add<Animator>(Clip().Scale("", {{0, 0.1f}, {0.4f, 1, Ease::OutBack}}));
  box.won.Bind(cloud, &Object::SetActive, true);
  box.won.Bind(cloud.Add<HeroSpot>(), &HeroSpot::Fetch);
  box.won.Bind(cabin, cue::Cheer);
  box.won.Bind(cabin, cue::SoundAt, sounds::CabinCrash);
  return box;
}

std::vector<Handle<FerrisWheelBox>> AddWheel(Object& axle) {
  Object& wheel = axle.AddChild("Wheel");
  Clip turning = Clip().Spin("", {0, 0, 360}, SecondsPerTurn).Looping();
  std::vector<Handle<FerrisWheelBox>> boxes;
  for (std::size_t i = 0; i < Cabins.size(); ++i) {
    const std::string name = "Cabin" + std::to_string(i);
    const Vec3 place = Euler(0, 0, 360.0f * i / Cabins.size()) * axis::Right * Radius;
    boxes.push_back(AddCabin(wheel.AddChild(name, place), Prizes[Cabins[i]]));
    // Undoes the wheel's own turn at the same rate, so that the cabins stay upright. Both spins
    // are in one clip and cannot drift apart.
    turning.Spin(name, {0, 0, -360}, SecondsPerTurn);
  }
  // Turning in the physics step keeps the cabins' sensors in time with the blade's flight.
  auto& animator = wheel.Add<Animator>(turning, AnimationTime::PhysicsStep);
  for (const auto& box : boxes) box->_mainAnimator = animator;

  // Relies on `Cabins` starting with the best prize, place 5, worth 200. The jackpot alone is
  // given the seven other boxes, the hub and both frames.
  FerrisWheelBox& jackpot = *boxes.front();
  jackpot._maxBox = true;
  jackpot._allBoxes = {boxes.begin() + 1, boxes.end()};
  jackpot._whellParts = {Loose(AddModel(wheel, "Ferris hub", Hub))};
  for (const float z : {FrameZ, -FrameZ}) {
    jackpot._whellParts.push_back(Loose(AddModel(wheel, "Ferris frame", Frame).SetLocalPosition({0, 0, z})));
  }
  return boxes;
}

}  // namespace

void BuildFerrisWheelFinish(Object& finish) {
  constexpr float Length = 110;
  BeginFinish(finish, RunUp + Length);
  cue::SetView({{41, 12, 0}, 196, 37, 8});
  Object& axle = AddModel(finish, "Ferris legs", Legs).SetLocalPosition(Axle);
  Object& fairground = finish.AddChild("Fairground", {RunUp, Foot, 0});
  BuildIsland(fairground, Length);

  auto& rules = AddGate(finish).Add<FerrisWheelFinish>();
  rules._finishPoint = finish.AddChild("FinishPoint", {StandX, -1, 0});
  // For a throw that slips between the cabins.
  rules._additionalFinish =
      AddRewardBlock(fairground, Prizes.front(), {20, 0, 0}, {Length - 20, 1}).Owner().Parent();
  // The sign on the front hangs 4.4 below the block's top, but this block is only 1 high, so the
  // sign would sink into the ground.
  rules._additionalFinish->Child("Front").SetActive(false);
  rules.entered.Bind(finish, cue::DisarmFailZone);
  rules.entered.Bind(finish.AddChild("Focus", {StandX, 0, 0}), cue::Watch);
  rules.entered.Bind(finish, cue::SoundAt, sounds::Hop);
  rules.thrown.Bind(finish, cue::SoundAt, sounds::Fling);

  // A child of the axle and not of the wheel, so it stands still while the cabins pass through it.
  // At 150 degrees it lies about 23.4 back from the axle and 13.5 above it.
  Object& sight = axle.AddChild("Sight", Euler(0, 0, SightAngle) * axis::Right * Radius).SetActive(false);
  Object& ring = sight.AddChild("Ring", {-9, 1, -15});
  ring.Add<SpriteRenderer>(LoadSprite("icons/ring.svg"), Vec2{19}).facesCamera = true;
  ring.Require<SpriteRenderer>().color = theme::Stop;
  ring.Add<Animator>(Clip().Scale("", {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}).Looping());
  AddHandHint(sight, {-24, -17, -16}, 0.02f).SetActive(true);
  // The sight shows only from `ready` to `thrown`, while a tap can still choose a cabin.
  rules.ready.Bind(sight, &Object::SetActive, true);
  rules.thrown.Bind(sight, &Object::SetActive, false);

  PrizeTag& tag = AddPrizeTag(finish);
  for (const auto& box : AddWheel(axle)) {
    box->_ferrisWheelFinish = rules;
    // The reward is bound as a value here, so AddCabin must have set it already.
    box->won.Bind(tag, &PrizeTag::Show, box->_boxReward);
    // Not before, or a blade that overshot the start would break one.
    rules.thrown.Bind(box->Owner().Require<Collider>(), &Collider::SetEnabled, true);
  }
}

}  // namespace dorvane::content
