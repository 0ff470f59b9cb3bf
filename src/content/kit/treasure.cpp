/*
 * Builds a chest out of named nodes, the clips that move it, and the diamond heap, prize and
 * glints that go with it. The clips find their targets by path, so the names "Body", "Light",
 * "Flash" and "Fountain" given in Chest must match those in the clips. Light and flash are built
 * at scale zero and stay unseen until ChestOpeningClip scales them up at the burst. The fountain
 * likewise waits for that clip to call Play, while Glints starts by itself.
 */
#include "content/kit/treasure.h"

#include "content/kit/rewards.h"
#include "content/models/props.h"
#include "content/models/treasure.h"
#include "game/chests/chest_box_screen.h"
#include "game/chests/chest_sounds.h"
#include "game/missions/mission_widgets.h"

namespace dorvane::ui {
namespace {

// Goes through the "View" and "Model" children that Chest makes. "Lid" is not made here, so the
// chest model has to supply it.
constexpr char LidPath[] = "Body/View/Model/Lid";

// Sets the world rotation and not the local one, which cancels whatever turn the parents have. It
// runs late in the frame and again each frame, because the parents may go on turning.
class FacesViewer : public Component {
  void OnLateFrame() override { Owner().SetRotation(NoRotation); }
};

// The node is scaled by `width`, so the sizes and speeds in both styles are written for a chest
// one unit wide. Neither style plays on enabling.
void AddFountain(Node chest, float width) {
  const Node fountain = Group(chest, "Fountain").At({0, width * 0.1f});
  fountain->SetLocalScale(width);
  fountain->Add<ParticleSystem>(ParticleStyle{.burst = 16,
                                              .lifetime{0.7f, 1.1f},
                                              .speed{1.8f, 3.2f},
                                              .spread = 32,
                                              .area{0.5f, 0, 0},
                                              .gravity = 5.5f,
                                              .size{0.028f, 0.048f},
                                              .endSize = 0.5f,
                                              .spin{120, 400},
                                              .colors{theme::Diamond, theme::Diamond.Lighter(0.5f)},
                                              .mesh = content::DiamondMesh(),
                                              .followsObject = true});
  Group(fountain, "Sparks")
      ->Add<ParticleSystem>(ParticleStyle{.burst = 22,
                                          .speed{1.2f, 3.4f},
                                          .drag = 3,
                                          .size{0.14f, 0.3f},
                                          .colors{theme::Gold, White},
                                          .sprite = Sparkle(),
                                          .followsObject = true});
}

}  // namespace

Node Chest(Node parent, std::string name, float width, Color color) {
  const Node chest = Group(parent, std::move(name));
  // The floor line below the chest's centre: a width of 500 puts it at -180. Shadow and body share
  // it, so a squash or a rock pivots on the floor and not on the middle of the chest.
  const float ground = -width * 0.36f;

  const Node light = Group(chest, "Light").At({0, width * 0.2f})->SetLocalScale(0);
  Icon(light, "Rays", "rays", width * 2.1f, theme::Gold.Lighter(0.3f).WithAlpha(0.8f))
      ->Add<RotateChestLight>();
  Icon(light, "Glow", "glow", width * 1.7f, theme::Gold.Lighter(0.5f));
  Icon(chest, "Shadow", "disc", width * 1.25f, theme::Ink.WithAlpha(0.3f))
      .At({0, ground})
      ->SetLocalScale({1, 0.26f, 1});

  // Seen from above and a little from the side.
  Object& view = Group(chest, "Body").At({0, ground})->AddChild("View");
  // Scale and tilt sit on the view so that "Body" keeps a scale of one and no rotation, the
  // resting values that the clips return it to. The model's own turn is on a further child, so it
  // is applied before the tilt.
  view.SetLocalScale(width).SetLocalRotation(Euler(-17, 0, 0));
  content::BuildTreasureChest(view.AddChild("Model").SetLocalRotation(Euler(0, 20, 0)), color);

  Icon(chest, "Flash", "glow", width * 2.4f).At({0, width * 0.15f})->SetLocalScale(0);
  AddFountain(chest, width);
  return chest;
}

Clip ChestOpeningClip() {
  constexpr float Burst = ChestBurstTime;
  const Vec3 whole{1}, squashed{1.18f, 0.74f, 1}, stretched{0.88f, 1.22f, 1}, shut{0};
  Keys<Vec3> rocking{{0, shut}}, rattling{{0, shut}};
  // Six growing jerks, from 0.075 s to 0.45 s. The body leans to alternate sides, 1.5 degrees at
  // first and -9 at the last. The lid lifts on odd beats, by 2.25, 6.75 and 11.25 degrees, and is
  // shut on even ones. More or slower beats must still end before Burst - 0.08 = 0.52 s, or the
  // keys would be out of order.
  for (int beat = 1; beat <= 6; ++beat) {
    const float time = static_cast<float>(beat) * 0.075f, strength = static_cast<float>(beat) * 1.5f;
    rocking.push_back({time, {0, 0, beat % 2 ? strength : -strength}});
    rattling.push_back({time, {beat % 2 ? strength * 1.5f : 0, 0, 0}});
  }
  // The body is upright again at 0.52 s, before the deepest squash at 0.57 s. The lid is held shut
  // until the burst itself, then swings to 108 degrees by 0.85 s.
  rocking.push_back({Burst - 0.08f, shut});
  rattling.insert(rattling.end(), {{Burst, shut}, {Burst + 0.25f, {108, 0, 0}, Ease::OutBack}});

  // The squash builds from 0.35 s, under the last jerks, and springs into a stretch at 0.68 s. The
  // flash peaks at that same moment and is gone by 0.9 s, whereas the light also reaches full size
  // at 0.9 s and has no key that shrinks it again.
  return Clip()
      .Turn("Body", rocking)
      .Turn(LidPath, rattling)
      .Stretch("Body", {{0.35f, whole},
                        {Burst - 0.03f, squashed},
                        {Burst + 0.08f, stretched},
                        {Burst + 0.6f, whole, Ease::OutElastic}})
      .Scale("Light", {{Burst, 0}, {Burst + 0.3f, 1, Ease::OutBack}})
      .Scale("Flash", {{Burst - 0.02f, 0}, {Burst + 0.08f, 1, Ease::Out}, {Burst + 0.3f, 0, Ease::In}})
      .Call(0, "", &ChestSoundEvents::PlayKey)
      .Call(Burst, "", &ChestSoundEvents::PlayChestOpen)
      .Call(Burst + 0.03f, "Fountain", &ParticleSystem::Play)
      .Call(Burst + 0.1f, "", &ChestSoundEvents::PlayFlash);
}

// Each variant ends in the pose it began with, so one can follow another without a jump. Any
// `kind` other than 0 or 1 gets the lid, including values out of range.
Clip ChestFidgetClip(int kind) {
  const Vec3 rest{0}, whole{1};
  switch (kind) {
    case 0:
      return Clip().Turn(
          "Body", {{0, rest}, {0.1f, {0, 0, 5}}, {0.25f, {0, 0, -5}}, {0.4f, {0, 0, 3}}, {0.5f, rest}});
    case 1:
      // The hop leaves the ground at 0.12 s, when the crouch is deepest, and lands at 0.48 s, just
      // before the body has its shape back.
      return Clip()
          .Stretch("Body",
                   {{0, whole}, {0.12f, {1.08f, 0.88f, 1}}, {0.24f, {0.96f, 1.08f, 1}}, {0.5f, whole}})
          .Move("Body", {{0.12f, rest}, {0.3f, {0, 20, 0}, Ease::Out}, {0.48f, rest, Ease::In}});
    default:
      return Clip().Turn(LidPath,
                         {{0, rest}, {0.2f, {20, 0, 0}}, {0.4f, {16, 0, 0}}, {0.65f, rest, Ease::OutBounce}});
  }
}

// The size goes on an inner child, so the returned node keeps a scale of one and can be moved or
// scaled by the caller without disturbing it.
Node DiamondHeap(Node parent, std::string name, float size) {
  const Node heap = Group(parent, std::move(name));
  heap->AddChild("Heap").SetLocalScale(size).Add<MeshRenderer>(content::DiamondHeapMesh(),
                                                               MakeMaterial({.glossiness = 0.3f}));
  return heap;
}

void BuildDiamondPrize(Object& prize) {
  // Set large and scaled down, so that the amount stays sharp however the prize is enlarged.
  constexpr float Size = 500;
  // Brings the layout back to one unit: the heap of 450 becomes 0.9 across, and the text at -150
  // sits 0.3 below the centre.
  const Node whole = Group(prize, "Diamonds")->SetLocalScale(1 / Size);
  DiamondHeap(whole, "Heap", Size * 0.9f).At({0, 50});
  const Node amount = Text(whole, "Text_Amount", "", theme::Outlined(130), {Size, 160}).At({0, -150});
  FaceViewer(amount);

  auto& reward = prize.Add<RewardForMission>();
  reward.countText = amount.As<Label>();
  reward.diamondFlight = DiamondFlight(prize, "Flight").As<DiamondFlightManager>();
}

// Returns the same node, so the call can be chained. It adds a component at each call, so once per
// node is enough.
Node FaceViewer(Node node) { return node->Add<FacesViewer>().Owner(); }

Node Glints(Node parent, Vec2 area, Color color) {
  const Node glints = Group(parent, "Glints");
  // The rate follows the side of the area and not its surface: 600 by 600 gives 10, and 1200 by
  // 1200 gives 20, so larger areas are more thinly covered. A side of zero gives a rate of zero,
  // and the product of the sides must not be negative.
  glints->Add<ParticleSystem>(ParticleStyle{.rate = std::sqrt(area.x * area.y) / 60,
                                            .playOnEnable = true,
                                            .lifetime{0.7f, 1.3f},
                                            .speed{10, 40},
                                            .area{area, 0},
                                            .size{36, 76},
                                            .colors{color, White},
                                            .sprite = Sparkle(),
                                            .followsObject = true});
  return glints;
}

}  // namespace dorvane::ui
