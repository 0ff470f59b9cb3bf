/*
 * Builds the VIP level screen in four alternative designs, each a full-size option that starts
 * off. An option holds a backdrop and a Content group; a design function fills Content, and
 * AddButtons then puts the same claim, decline and settings buttons into it. The options carry
 * their own CanvasGroup, UIBaseClass and state machine, and VipScreenOptionState sits on the
 * screen above them. The names Content and Body tie the clips to the objects they move, so a
 * renamed object needs its clip changed too.
 */
#include "game/screens/vip_level_screen.h"

#include "content/kit/products.h"
#include "content/kit/treasure.h"
#include "content/screens/screens_canvas.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/screens/ui_base_class.h"

namespace dorvane::content {
namespace {

constexpr TextKey Title = &ILocalizedGame::VipLevel;

/// The best prize, after a diamond.
ui::Node BestPrize(ui::Node parent) {
  const auto prize = ui::Group(parent, "BestPrize");
  ui::Icon(prize, "Icon", "diamond", 130).At({-270, 0});
  // The icon covers -335 to -205 and the text box -204 to 356, so they stand side by side and
  // close to centred. The text starts empty and carries VipScreenTextPrize.
  ui::Text(prize, "Text_Prize", "", theme::Outlined(120), {560, 150}).At({76, 0})->Add<VipScreenTextPrize>();
  return prize;
}

void AddPromise(ui::Node parent, float y, Color color = White) {
  ui::Text(parent, "Text_Promise", &ILocalizedGame::Win100crystall, theme::Outlined(76, color), {860, 220})
      .At({0, y});
}

void AddHeap(ui::Node parent, float size, Vec2 place) {
  // The heap is a child of the turning plate and goes round with it, while the glints hang on the
  // parent and stay put.
  ui::DiamondHeap(ui::Turntable(parent, "Turntable").At(place).Part("Plate"), "Heap", size);
  ui::Glints(parent, Vec2{size}, theme::Diamond).At(place);
}

void CardDesign(ui::Node content) {
  // At height 1000 and y 150 the card reaches down to -350, which leaves room for the claim button
  // that AddButtons puts at -520.
  const auto card = ui::Card(content, Title, 1000).At({0, 150});
  const auto stage = ui::Panel(card, "Stage", theme::Special, {760, 530}, 48).At({0, 90});
  ui::Rays(stage, 560, White);
  AddHeap(stage, 480, {0, 0});
  ui::Text(card, "Text", &ILocalizedGame::BestPrize, theme::Inked(theme::BodyText), {760, 76}).At({0, -235});
  BestPrize(card).At({0, -360});
}

void ChestDesign(ui::Node content) {
  ui::Rays(content, 1300).At({0, 200});
  ui::Ribbon(content, "Ribbon", Title, theme::Shop).At({0, 640});
  const auto chest = ui::Chest(content, "Chest", 470, theme::Neutral).At({0, 80});
  ui::Animate(chest, Clip().Sway("Body", {0, 10, 0}, 3).Looping());
  // The lid is turned open once, by 100 degrees. The sway moves Body, several levels above, so it
  // does not overwrite this turn. The path has to match the parts that ui::Chest builds.
  chest->Child("Body/View/Model/Lid").SetLocalRotation(Euler(100, 0, 0));
  ui::Glints(content, {600, 500}, theme::Diamond).At({0, 260});
  AddPromise(content, -270);
}

void CrownDesign(ui::Node content) {
  ui::Rays(content, 2400, theme::Pink).At({0, 150});
  const auto medal = ui::OutlinedPanel(content, "Medal", theme::Gold, Vec2{600}).At({0, 150});
  // The 510 disc inside the 600 one leaves a gold rim 45 wide. The medal's top is at 300 and the
  // crown reaches from 215 to 545, so it sits on the rim.
  ui::OutlinedPanel(medal, "Centre", theme::Special, Vec2{510});
  ui::Pulse(ui::Icon(medal, "Diamond", "diamond", 340).At({0, 10}));
  ui::Animate(ui::Icon(medal, "Crown", "crown", 330).At({0, 380}), Clip().Sway("", {0, 0, 5}, 2).Looping());
  ui::Glints(medal, Vec2{700}, theme::Gold);
  ui::Ribbon(content, "Ribbon", Title, theme::Pink).At({0, -110});
  BestPrize(content).At({0, -320});
}

void ShowerDesign(ui::Node content) {
  // Starts 100 above the top edge, so the diamonds fall into view. The burst of 14 fills the first
  // moments; afterwards 9 a second, living 4 to 5 s, keep about 36 to 45 in the air. It is added
  // first so that the title and heap are drawn over it.
  ui::Group(content, "Shower")
      .At(anchor::Top, {0, 100})
      ->Add<ParticleSystem>(ParticleStyle{.burst = 14,
                                          .rate = 9,
                                          .playOnEnable = true,
                                          .lifetime{4, 5},
                                          .speed{250, 700},
                                          .direction = axis::Down,
                                          .spread = 8,
                                          .area{1200, 0, 0},
                                          .size{60, 130},
                                          .endSize = 0.6f,
                                          .spin{20, 90},
                                          .sprite = ui::IconSprite("diamond"),
                                          .followsObject = true});
  ui::Icon(content, "Glow", "glow", 1100, White.WithAlpha(0.6f)).At({0, 130});
  ui::Text(content, "Title", Title, theme::Outlined(140, theme::Gold), {940, 340}).At({0, 590}).Tilted(4);
  AddHeap(content, 600, {0, 120});
  AddPromise(content, -280);
}

void AddButtons(ui::Node content, QuillmarScreensManager& manager) {
  const auto claim = ui::Pulse(ui::RewardButton(content, "Button_Claim", &ILocalizedUI::Play).At({0, -520}));
  claim->Add<BaseGameWrapper>();
  auto& logic = claim->Add<VipScreenClaimButton>();
  logic.adsOffImage = claim.Part("LoadingADSPrefab");
  // AddButtons runs once for each design, so four claim buttons listen to this event, not just the
  // one in the design on show.
  manager.OnStartScreenShown.Bind(logic, &VipScreenClaimButton::EnableScreenAnimation);

  const auto decline = ui::TextButton(content, "Button_NoThanks", &ILocalizedUI::NoThanks).At({0, -710});
  decline->Add<BaseGameWrapper>();
  decline->Add<VipScreenNoThanksButton>();
  // It comes late, so that the advert has had time to load.
  ui::Animate(decline, Clip().Scale("", {{2.5f, 0}, {2.8f, 1, Ease::OutBack}}));

  const auto settings = ui::CornerButton(content, "Button_Settings", "gear");
  // The handler component is added to the button in the same call that binds the click to it.
  settings.As<Button>().clicked.Bind(settings->Add<ButtonSettingsHandler>(),
                                     &ButtonSettingsHandler::SettingsButtonClicked);
}

StateMachine ComingAndGoing() {
  // The fade runs on the option itself, backdrop included, and needs the CanvasGroup that
  // AddVipLevelScreen adds there. It lasts HideTime, the constant UIBaseClass shares, so the
  // clip's length follows any change to it.
  const Clip fade = Clip().Value("", &CanvasGroup::alpha, {{0, 1}, {UIBaseClass::HideTime, 0}});
  return StateMachine()
      .On(VipScreenOptionState::VipScreenOpen, Clip().Scale("Content", {{0, 0.7f}, {0.3f, 1, Ease::OutBack}}))
      .On(UIBaseClass::HideAnimatorTrigger, fade)
      .On(VipScreenClaimButton::VipScreenClose,
          Clip(fade).Scale("Content", {{0, 1}, {UIBaseClass::HideTime, 1.3f}}));
}

}  // namespace

void AddVipLevelScreen(const Screens& screens) {
  const auto screen = ui::KeepsFullHeight(ui::Screen(screens.root, QuillmarScreensName::VipLevel));
  screen->Add<VipScreenOptionState>();

  // The table's order gives the option numbers, so moving a row renames the options. A new design
  // needs only a row with its backdrop and a function that fills Content.
  const std::pair<Color, void (*)(ui::Node)> designs[] = {{theme::Dimming, CardDesign},
                                                          {Rgb(0x2f2670), ChestDesign},
                                                          {Rgb(0x6a2fc4), CrownDesign},
                                                          {Rgb(0x1f6fe0), ShowerDesign}};
  for (const auto& [backdrop, design] : designs) {
    // The count is read before the group is added: with no child there yet, the first becomes
    // Option_1 and the next Option_2.
    const auto option = ui::Group(screen, fmt::format("Option_{}", screen->ChildCount() + 1)).Filling().Off();
    ui::Dim(option, backdrop);
    // Kept apart from the backdrop so that the opening and closing clips can scale the design
    // without baring the screen's edges.
    const auto content = ui::Group(option, "Content").Filling();
    design(content);
    AddButtons(content, screens.root.As<QuillmarScreensManager>());
    option->Add<CanvasGroup>();
    option->Add<UIBaseClass>();
    ui::Animate(option, ComingAndGoing());
  }
}

}  // namespace dorvane::content
