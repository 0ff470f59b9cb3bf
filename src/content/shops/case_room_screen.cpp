/*
 * Builds the screen on which three cases stand side by side and give up their prizes. CaseRoom
 * lays down the sheet, the title panel and two prize ladders, then fills one holder with cases and
 * hands each the same title and ladders. AddCase puts a Case component on a node and fills its
 * fields with the model, prize pictures and buttons made here. The model's motion calls back into
 * that component by looking up through its parents, so the model has to stay below the node that
 * carries the Case.
 */
#include "content/models/props.h"
#include "content/shops/shop_parts.h"
#include "content/shops/shops.h"
#include "content/sounds/shop_sounds.h"
#include "engine/audio/audio_player.h"
#include "game/screens/screen_tools.h"
#include "game/shop/booth/case_room.h"
#include "game/shop/cost_ladders.h"

namespace dorvane::content {
namespace {

using Case = NativeShopRewardProductState;

constexpr float SheetTop = 960, CasesY = 570;
constexpr Vec2 CaseButtonSize{300, 120};
// Serves both as the fixed reward of a case and as the amount printed on the title panel, so the
// promise and the payment agree.
constexpr int BestPrizeInDiamonds = 2500;
// The length of this array is also the number of cases, as the loop in CaseRoom runs up to it. The
// spacing in AddCase is centred for three.
constexpr std::array CaseColors{theme::Pink, theme::Diamond, theme::Shop};

/// A flight case whose lid swings up about its back edge.
Object& CaseModel(Object& parent, int index) {
  const Color color = CaseColors.at(index);
  Object& model = parent.AddChild("CaseModel");
  AddModel(model, fmt::format("Case {}", index), [&](MeshBuilder& m) {
    m.BevelBox({2.4f, 1, 1.6f}, 0.12f, {theme::Shaded(color), color}).On({0, 0, 0});
    m.Box({2.1f, 0.1f, 1.3f}, theme::Gold.Lighter(0.5f)).At({0, 0.98f, 0});
    m.BevelBox({0.4f, 0.4f, 0.4f}, 0.08f, White)
        .At({1.04f, 0.16f, 0.64f})
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
    m.Box({0.28f, 0.4f, 0.1f}, theme::Gold).At({0.7f, 0.85f, -0.82f}).Mirrored(Axis::X);
    m.Torus(0.3f, 0.07f, theme::Ink, 8).Turned({90, 0, 0}).Scaled({1.2f, 0.7f, 1}).At({0, 0.55f, -0.84f});
  });
  // The lid's origin is the hinge: the body is 1 high and 1.6 deep, hence y 1 and z 0.8. The group
  // inside shifts the mesh back by 0.8 to cover the body again, so a turn about x swings the lid
  // on its back edge instead of its middle.
  AddModel(model.AddChild("Lid", {0, 1, 0.8f}), fmt::format("Case lid {}", index), [&](MeshBuilder& m) {
    m.Group([&](MeshBuilder& lid) {
       lid.BevelBox({2.4f, 0.55f, 1.6f}, 0.12f, color.Lighter(0.1f)).On({0, 0, 0});
       lid.Box({2.46f, 0.1f, 1.66f}, White).On({0, 0, 0});
       lid.BevelBox({0.4f, 0.4f, 0.4f}, 0.08f, White)
           .At({1.04f, 0.4f, 0.64f})
           .Mirrored(Axis::X)
           .Mirrored(Axis::Z);
       lid.Extrude(StarOutline(0.55f, 0.27f), 0.1f, theme::Gold).Turned({90, 0, 0}).At({0, 0.56f, 0});
     }).At({0, 0, -0.8f});
  });
  return model;
}

// The player belongs to the holder of all the cases and is found by going up from the model, so a
// case needs such a holder above it.
void PlayOpening(Object& model) { model.GetInParents<AudioPlayer>()->PlayOneShot(sounds::CaseOpens); }

StateMachine CaseMotion() {
  const Vec3 still{0}, left{0, 0, 9}, right{0, 0, -9};
  // The case shakes until 0.62 s, and only then does the lid start towards 105 degrees, which it
  // reaches at 0.95 s. The product is placed at 0.7 s, with the lid already moving, and the stars
  // follow at 0.9 s. "Lid" must match the child's name in CaseModel.
  const Clip open =
      Clip()
          .Rotation("",
                    {{0, still}, {0.1f, left}, {0.24f, right}, {0.38f, left}, {0.52f, right}, {0.62f, still}})
          .Rotation("Lid", {{0.62f, still}, {0.95f, {105, 0, 0}, Ease::OutBack}})
          .Call(0, "", PlayOpening)
          .Call(0.7f, "", [](Object& model) { model.GetInParents<Case>()->UpdateProductPosition(); })
          .Call(0.9f, "", [](Object& model) { model.GetInParents<Case>()->CreateStarsParticleEffect(); })
          .Call(1.5f, "", &NativeShopRewardAnimationEvents::CaseOpenFinalEvent);
  return StateMachine(Clip().Bob("", {0, 0.12f, 0}, 1.6f).Looping()).On(Case::OpenCaseTrigger, open);
}

// The diamonds and the best prize both start switched off. The case keeps them in its fields,
// together with the tick and the stars.
void AddPrizes(ui::Node node, Case& item) {
  const auto diamonds = ui::PopIn(ui::Group(node, "Crystals").At({0, 110})).Off();
  ui::Icon(diamonds, "Diamond", "diamond", 150);
  ui::Text(diamonds, "Text_Crystals", "", theme::Outlined(76), {300, 100})
      .At({0, -105})
      ->Add<NativeShopRewardCrystalsText>();
  item.crystalsImage = diamonds;

  const auto best = ui::PopIn(ui::Group(node, "BestPrize").At({0, 100})).Off();
  ui::Rays(best, 380);
  BladePoint(best, {0, 0}, 2.3f)->Add<NativeShopRewardProductObject>();
  item.bestPrizeIcon = best;
  item.checkMarkIcon = CheckMark(node, "CheckMark", 100).At({0, -190});
  item.starsParticles = Glints(node, "Stars", theme::Gold, 220);
}

// Both buttons stand on the same spot, so they are not meant to be on together: the free one
// starts on and the advert one off. Each carries its own logic component, and the click sound is
// bound to both in one go.
void AddButtons(ui::Node node, Case& item) {
  const auto free = ui::Button(node, "Button_Free", theme::Go, &ILocalizedGame::Free, "", CaseButtonSize);
  free.As<Button>().clicked.Bind(free->Add<NativeShopRewardFreeOpenCase>(),
                                 &NativeShopRewardFreeOpenCase::FreeOpenCase);
  const auto advert = ui::RewardButton(node, "Button_Advert", &ILocalizedUI::Open, theme::Go, CaseButtonSize);
  advert.As<Button>().clicked.Bind(advert->Add<NativeShopRewardOpenCase>(),
                                   &NativeShopRewardOpenCase::GetTargetProduct);
  for (const ui::Node& button : {free, advert}) {
    button.At({0, -190}).As<Button>().clicked.Bind(item, [](Case&) { PlayClick(); });
  }
  item.freeButton = ui::Pulse(free);
  item.rewardButton = ui::PopIn(advert).Off();
}

Case& AddCase(ui::Node holder) {
  // Counted before the new node is added, so the first case gets 0. The index picks the colour,
  // the names, the place and the delay; places come out at -346, 0 and 346.
  const int index = holder->ChildCount();
  const auto node =
      ui::Group(holder, fmt::format("Case{}", index)).At({346.0f * static_cast<float>(index - 1), 0});
  auto& item = node->Add<Case>();
  ui::Icon(node, "Glow", "glow", 400, CaseColors.at(index).WithAlpha(0.6f)).At({0, 30});

  // An opened case sinks, to make room for its prize.
  const auto place = ui::Group(node, "CasePlace").At({0, -40});
  // The sinking has a node of its own above the model, because the model's clip already bobs it up
  // and down. The two movements add up instead of writing to one position.
  item.currentCaseGameObject =
      ui::Animate(place, StateMachine().On(Case::UpdateCasePositionTrigger,
                                           Clip().Move("", {{0, Vec3{0}}, {0.3f, {0, -70, 0}}})));
  // The model is 2.4 units wide, so a scale of 108 makes it about 259 across, which fits the pitch
  // of 346.
  Object& view =
      place->AddChild("View").SetLocalScale(108).SetLocalRotation(Euler(-20, 0, 0) * Euler(0, 14, 0));
  item.currentCaseModel = CaseModel(view, index);
  // Sits on the same object as the animator, where the last call of the opening clip looks for it.
  item.currentCaseModel->Add<NativeShopRewardAnimationEvents>().nativeShopRewardProductState = item;
  // Starts of 0, 0.4 and 0.8 seconds keep the three cases from bobbing in step.
  item.currentCaseModel->Add<Animator>(CaseMotion()).startTime = 0.4f * static_cast<float>(index);

  AddPrizes(node, item);
  AddButtons(node, item);
  item.fixedRewardCrystals = BestPrizeInDiamonds;
  item.productBoughtSound = sounds::BladeWon;
  return item;
}

NativeShopRewardProductTitle& TitlePanel(ui::Node screen) {
  const auto panel =
      ui::Slab(screen, "TitlePanel", theme::Special, {900, 190}).At(anchor::Bottom, {0, SheetTop - 10});
  ui::Text(panel, "Title", &ILocalizedGame::BestPrize, theme::Outlined(theme::TitleText), {540, 150})
      .At({-130, 8});
  const auto prize = ui::OutlinedPanel(panel, "Prize", theme::Gold, Vec2{260}).At({290, 10});
  auto& title = panel->Add<NativeShopRewardProductTitle>();
  title.spawnProductModelPoint = BladePoint(prize, {0, 0}, 1.8f);

  // Lies in the same prize panel as the blade point and starts switched off, which leaves the
  // panel to the blade at first.
  const auto diamonds = ui::Icon(prize, "CrystalsCase", "diamond", 130).At({0, 34}).Off();
  ui::Text(diamonds, "Amount", std::to_string(BestPrizeInDiamonds), theme::Outlined(60), {220, 80})
      .At({0, -92});
  title.crystalsCase = diamonds;
  return title;
}

// The node draws nothing; it is there to carry the controller. One ladder serves all the cases, so
// they share its state.
ui::Node Ladder(ui::Node screen, std::string name, std::vector<int> prizes) {
  const auto ladder = ui::Group(screen, std::move(name));
  ladder->Add<PrizeDiamondsController>().costs = std::move(prizes);
  return ladder;
}

}  // namespace

ui::Node CaseRoom(ui::Node parent) {
  const auto screen = ui::Group(parent, "CaseRoom").Filling();
  BottomSheet(screen, SheetTop, Rgb(0x3b3580));
  auto& title = TitlePanel(screen);
  const auto freePrizes = Ladder(screen, "FreePrizes", {100, 150, 200, 250, 300});
  const auto advertPrizes = Ladder(screen, "AdvertPrizes", {300, 400, 500, 600, 750});

  const auto holder = ui::Group(screen, "Cases").At(anchor::Bottom, {0, CasesY});
  // Both are components of the holder and not children, so they do not disturb the count of cases
  // below.
  holder->Add<NativeShopRewardProductsInfo>();
  holder->Add<AudioPlayer>();
  // Each AddCase adds exactly one child, which takes the count from 0 to 3 and ends the loop. Any
  // other child of the holder would use up a case's place and shift the indices.
  while (holder->ChildCount() < std::ssize(CaseColors)) {
    Case& item = AddCase(holder);
    item.nativeShopRewardProductTitle = title;
    item.diamondsToGetController1 = freePrizes;
    item.diamondsToGetController2 = advertPrizes;
  }
  return screen;
}

}  // namespace dorvane::content
