/*
 * Builds the screen on which a single large chest falls in, waits, and opens to show a prize, as
 * well as the small progress bar that leads up to it. The builders create the nodes first, then
 * group them into presets with delays, and finally store the buttons, animator and presets in the
 * logic object. That object triggers the opening and switches presets, so the delays here have to
 * agree with the length of the chest's opening clip.
 */
#include "game/chests/chest_box_screen.h"

#include "content/kit/products.h"
#include "content/kit/treasure.h"
#include "content/screens/screens_canvas.h"
#include "content/sounds/chest_sounds.h"
#include "engine/ui/canvas.h"
#include "game/chests/chest_box_progress.h"
#include "game/chests/chest_sounds.h"

namespace dorvane::content {
namespace {

constexpr Vec2 ButtonAt{0, -540};
// Counted from the burst, so the prize follows the chest's light even if the burst time is
// changed.
constexpr float PrizeDelay = ui::ChestBurstTime + 0.15f;

// The chest lands at 0.35, is squashed to three quarters of its height at 0.42, and has its shape
// back at 0.65. Rock and Peek then alternate, 1.3 and 1.5 long, until the open trigger arrives.
ui::Node BigChest(ui::Node screen) {
  constexpr float Landing = 0.35f;
  const Vec3 whole{1};
  const Clip fall = Clip()
                        .Move("Body", {{0, {0, 1400, 0}}, {Landing, Vec3{0}, Ease::In}})
                        .Stretch("Body", {{Landing, whole},
                                          {Landing + 0.07f, {1.2f, 0.75f, 1}},
                                          {Landing + 0.3f, whole, Ease::OutBack}})
                        .Call(Landing, "", &ChestSoundEvents::PlayChestFall);
  const auto chest = ui::Chest(screen, "Chest", 480, theme::Special);
  // The fall clip calls its landing sound on the chest itself, so the receiver has to sit on this
  // object.
  chest->Add<ChestBoxSoundEvents>();
  return ui::Animate(chest, StateMachine(fall)
                                .Then("Rock", ui::ChestFidgetClip(0).Lasting(1.3f))
                                .Then("Peek", ui::ChestFidgetClip(2).Lasting(1.5f))
                                .Go("Peek", "Rock")
                                .On(ChestBoxScreen::OpenTrigger, ui::ChestOpeningClip(), 0.05f));
}

/// It springs out of the chest.
ui::Node Prize(ui::Node screen, ChestBoxScreenBase& logic) {
  const auto prize = ui::Group(screen, "Prize").At({0, 290});
  ui::Icon(prize, "Glow", "glow", 700, White.WithAlpha(0.7f));
  const ui::Node turntable = ui::Turntable(prize, "Turntable")->SetLocalScale(1.6f);
  ui::Glints(prize, Vec2{460}, theme::Gold);
  // The product is placed on the turning plate and not on the group, so it turns while the glow
  // and glints stay still.
  logic._prizePoint = turntable.Part("Plate");

  // The screen moves this to the prize point when it has no product to give.
  const auto amount = ui::Text(prize, "Text_DiamondPrize", "", theme::Outlined(90), {320, 110}).Off();
  ui::Icon(amount, "Icon", "diamond", 150).At({0, 110});
  ui::FaceViewer(amount);
  logic._diamondPrizeText = amount.As<Label>();
  // The prize rests at height 290 and starts 420 lower, at -130, which is close to the middle of
  // the chest at -160.
  return ui::Animate(prize, Clip()
                                .Move("", {{0, {0, -420, 0}}, {0.45f, Vec3{0}, Ease::OutBack}})
                                .Scale("", {{0, 0.1f}, {0.45f, 1, Ease::OutBack}}));
}

void AddSounds(Object& screen) {
  auto& player = screen.Add<ChestBoxSoundController>();
  player.key = sounds::LockTurns;
  player.openChest = sounds::LidOpens;
  player.fallChest = sounds::ChestLands;
  player.flash = sounds::TreasureShines;
}

}  // namespace

// Takes the base type, so it can set up any screen logic derived from it. Nodes are added from
// back to front: the dimming comes first and the prize lies over the chest.
void BuildChestBox(ui::Node screen, ChestBoxScreenBase& logic) {
  AddSounds(screen);
  const auto dim = ui::Dimming(screen, theme::Ink.WithAlpha(0.9f));
  const auto rays = ui::Rays(screen, 1300, theme::Special).At({0, -80});
  const auto confetti = ui::FadeIn(ui::Confetti(screen));
  const auto ribbon =
      ui::Ribbon(screen, "Ribbon", &ILocalizedUI::FreeGift, theme::Shop, {720, 150}).At({0, 680});
  const auto chest = BigChest(screen).At({0, -160});
  const auto prize = Prize(screen, logic);

  // This button and the next two share one place, so no two of them may be shown together. The
  // presets below keep them apart.
  const auto forAdvert =
      ui::Pulse(ui::RewardButton(screen, "Button_OpenForAdvert", &ILocalizedUI::Open).At(ButtonAt));
  const auto forFree = ui::PopInAndPulse(
      ui::Button(screen, "Button_Open", theme::Go, &ILocalizedUI::Open, "key").At(ButtonAt));
  const auto next = ui::PopInAndPulse(
      ui::Button(screen, "Button_Next", theme::Go, &ILocalizedUI::Next, "next").At(ButtonAt));
  const auto noThanks =
      ui::TextButton(screen, "Button_NoThanks", &ILocalizedUI::NoThanks).At(ButtonAt + Vec2{0, -190});

  ui::Preset(screen, "MainPreset").Main().Show({dim, rays, ribbon, chest});
  // The way to decline appears 0.8 after the offer.
  logic._openForAdPreset =
      ui::Preset(screen, "OpenForAdPreset").Show({forAdvert}, 0.6f).Show({noThanks}, 1.4f);
  logic._openForFreePreset = ui::Preset(screen, "OpenForFreePreset").Show({forFree}, 0.6f);
  // Both opening buttons are hidden here, whichever was pressed, so one preset serves both cases.
  // The prize needs 0.45 to spring up, and the next button comes 0.9 after it starts, when it has
  // settled.
  logic._openClickedPreset = ui::Preset(screen, "OpenClickedPreset")
                                 .Hide({forAdvert, forFree, noThanks})
                                 .Show({prize, confetti}, PrizeDelay)
                                 .Show({next}, PrizeDelay + 0.9f);

  logic._animator = chest.As<Animator>();
  logic._getPrizeButton = forAdvert.As<Button>();
  logic._openForFreeButton = forFree.As<Button>();
  logic._nextButton = next.As<Button>();
  logic._noThanksButton = noThanks.As<Button>();
  logic.diamondFlight = ui::DiamondFlight(screen, "Flight").As<DiamondFlightManager>();

  logic._scaticFirstProducts = {101, 501, 201};
  logic._useGroup = true;
  logic._prizeGroupId = {"store-body", "store-head", "store-hat", "blade-common", "blade-rare"};
  logic._diamondsRange = {1000, 2501};
}

ChestBoxScreen& AddChestBoxScreen(const Screens& screens) {
  const auto screen = ui::KeepsFullHeight(ui::Screen(screens.root, QuillmarScreensName::ChestBox));
  // The logic has to exist before the build, which writes its nodes and prize settings into it.
  auto& logic = screen->Add<ChestBoxScreen>();
  BuildChestBox(screen, logic);
  logic.title = screen.Part("Title").As<Label>();
  return logic;
}

ui::Node ChestBoxBar(ui::Node screen) {
  constexpr float Size = 260;
  const auto bar = ui::Panel(screen, "ChestBoxProgress", theme::Backing, {720, 320}, theme::CardRadius);
  // The faint chest stays whole behind the coloured one and shows how much is still to be filled.
  const auto gauge = ui::Icon(bar, "Empty", "chest", Size, White.WithAlpha(0.3f)).At({-190, 0});
  // The coloured chest is seen through a window that grows from the bottom.
  const auto window = ui::Group(gauge, "Fill", Vec2{Size});
  // With the pivot at the bottom, a change of height moves only the upper edge.
  window.Frame().SetPivot(anchor::Bottom);
  window.At(anchor::Bottom, {0, 0})->Add<ClipArea>();
  // Anchored to the bottom at half its size, 130, the picture stays exactly over the faint chest
  // whatever the window's height. A window 130 high therefore shows the lower half.
  ui::Icon(window, "Full", "chest", Size).At(anchor::Bottom, {0, Size / 2});
  ui::Text(bar, "Text", &ILocalizedUI::FreeGift, theme::Outlined(50, theme::Gold), {360, 130}).At({140, 70});

  auto& progress = bar->Add<ChestBoxProgress>();
  // The progress gets the frame of the window and not of the picture, so filling uncovers the
  // chest without stretching it.
  progress._fillSprite = window.Frame();
  progress._textProgress =
      ui::Text(bar, "Text_ChestProgress", "", theme::Outlined(110), {360, 140}).At({140, -66}).As<Label>();
  return bar;
}

}  // namespace dorvane::content
