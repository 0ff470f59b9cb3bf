/*
 * Builds the daily missions screen: a countdown, the grand prize's panel, one panel for each
 * mission of the day, a reset button and a reward pop-up. PanelFrame gives both kinds of panel
 * their slab and task, and AddEndStates adds the claim button and the passed mark, which start
 * switched off in the place where the progress is shown. The builders attach the game's components
 * and hand them the nodes and labels they work on. AddMissionsScreen puts the panels together,
 * lists them in the layout preset and wires the screen's logic last, when those nodes exist.
 */
#include "content/kit/products.h"
#include "content/kit/treasure.h"
#include "content/scenes/daily_missions.h"
#include "content/screens/screens_canvas.h"
#include "game/missions/daily_mission_screen.h"
#include "game/missions/mission_panel.h"
#include "game/missions/mission_screen_display.h"
#include "game/missions/mission_widgets.h"
#include "game/missions/missions_reward_popup.h"
#include "game/missions/missions_timer.h"

namespace dorvane::content {
namespace {

// Offsets count from a panel's centre, so a panel runs from -480 to 480, and the words' column,
// 620 wide around 135, from -175 to 445.
constexpr float PanelWidth = 960;
/// The prize is at a panel's left; the words and the progress share the rest.
constexpr float PrizeX = -345, WordsX = 135, WordsWidth = 620;
constexpr Vec2 ActionSize{360, 110};

/// A panel's slab and task, and the group in which its progress is shown.
ui::Node PanelFrame(ui::Node panel, Color color, const TextStyle& style, float taskY) {
  // The lip is made before the face, so the face is drawn over it and leaves only the shifted edge
  // in view.
  ui::Panel(panel, "Lip", theme::Shaded(color), {}, 52).Inset(0, theme::Lip, 0, -theme::Lip);
  ui::Panel(panel, MissionPanel::BackGroundName, color, {}, 52).Filling();
  TextStyle task = style;
  task.align = TextAlign::Left;
  ui::Text(panel, "Text_Task", "", task, {WordsWidth, 96}).At({WordsX, taskY});
  // What a caller adds to this group can be hidden or searched apart from the slab and the task,
  // which stay on the panel itself.
  return ui::Group(panel, "PanelProgress");
}

/// The two states that follow the progress, in its place.
void AddEndStates(ui::Node progress, float y) {
  // The names come from PanelProgress, and the progress itself carries a third one,
  // ProgressObjectName. A panel needs all three under the same group, at the same height, so that
  // one can take another's place without a jump.
  ui::Pulse(ui::Button(progress, PanelProgress::ClaimButtonName, theme::Go, &ILocalizedUI::Claim, "",
                       {WordsWidth - 20, 120}))
      .At({WordsX, y})
      .Off();
  const auto passed =
      ui::Panel(progress, PanelProgress::PassedObjectName, theme::Go.Lighter(0.7f), {WordsWidth, 96})
          .At({WordsX, y})
          .Off();
  ui::Icon(ui::OutlinedPanel(passed, "Stamp", theme::Go, Vec2{104}), "Check", "check", 68);
  ui::PopIn(passed);
}

ui::Node GrandPrizePanel(ui::Node screen) {
  const auto panel = ui::Group(screen, "GrandPrize", {PanelWidth, 300});
  const auto progress = PanelFrame(panel, theme::Special, theme::Outlined(48), 76);
  const auto stand = ui::Group(progress, "Stand").At({PrizeX + 10, 0});
  ui::Rays(stand, 340);
  ui::Icon(stand, "Glow", "glow", 300, theme::Gold.Lighter(0.5f));
  progress->Add<PrizePanelProgress>().prizePanel = ui::Turntable(stand, "Prize").Part("Plate");
  ui::Glints(stand, Vec2{220}, theme::Gold);

  const auto dots = ui::Group(progress, PanelProgress::ProgressObjectName).At({WordsX, -56});
  ui::Panel(dots, "Track", theme::Shaded(theme::Special), {460, 28});
  // The sockets stand 230 apart, at -230, 0 and 230 for indices 0 to 2, so the outer two are
  // centred on the ends of the 460 wide track. The "index - 1" centres the row for three missions
  // only.
  for (int index = 0; index < MissionsInDay; ++index) {
    const auto socket =
        ui::Panel(dots, "Socket", theme::Ink, Vec2{112}).At({static_cast<float>(index - 1) * 230, 0});
    const auto dot = ui::Panel(socket, "Dot", theme::Well, Vec2{100});
    ui::PopIn(ui::Icon(dot, "Mark", "check", 66));
    dot->Add<DotProgressChanger>();
  }
  dots->Add<DotProgressPanel>();
  AddEndStates(progress, -56);
  panel->Add<MissionPanelPrize>();
  return panel;
}

ui::Node MissionPanelOf(ui::Node screen, int number) {
  constexpr float RowY = -46;
  const auto panel = ui::Group(screen, fmt::format("Mission_{}", number), {PanelWidth, 244});
  const auto progress = PanelFrame(panel, theme::Paper, theme::Inked(46), 64);
  const auto stand = ui::Panel(progress, "Stand", theme::Well, {226, 208}, 40).At({PrizeX - 4, 0});
  const ui::Node turntable = ui::Turntable(stand, "Prize")->SetLocalScale(0.8f);
  progress->Add<MissionPanelProgress>().prizePanel = turntable.Part("Plate");

  // The button itself is the progress object, and the bar below is its child, so switching this
  // one node off removes both. Its centre is 135 + (620 - 360) / 2 = 265, which puts its right
  // edge at 445, flush with the words' column.
  const auto skip =
      ui::RewardButton(progress, PanelProgress::ProgressObjectName, "", theme::Neutral, ActionSize)
          .At({WordsX + (WordsWidth - ActionSize.x) / 2, RowY});
  // After this the icon answers to "Image" and can no longer be looked up as "RewardIcon".
  skip.Part("RewardIcon").At({54, 0})->SetName("Image");
  skip.Part("Text").Inset(96, 14, 16, 14);
  // The bar fills what the button leaves of the column: 620 - 360 - 24 = 236. It hangs off the
  // button's left edge at 85, so it spans -175 to 61, with a gap of 24 before the button.
  constexpr float BarWidth = WordsWidth - ActionSize.x - 24;
  const auto bar =
      ui::Bar(skip, "Bar", theme::Gold, {BarWidth, 68}).At(anchor::Left, {-24 - BarWidth / 2, 0});
  bar->Add<TextProgressPanel>().text =
      ui::Text(bar, "Text_Progress", "", theme::Inked(40), {BarWidth - 30, 56}).As<Label>();
  AddEndStates(progress, RowY);
  panel->Add<MissionPanel>();
  return panel;
}

ui::Node Countdown(ui::Node screen) {
  const auto pill = ui::Panel(screen, "Countdown", theme::Backing, {340, 80});
  ui::Icon(pill, "Icon", "clock", 56).At(anchor::Left, {48, 0});
  pill->Add<TimerDisplay>()._timerDisplay =
      ui::Text(pill, "Text_TimeLeft", "", theme::Outlined(46), {240, 64}).At({34, 0}).As<Label>();
  return pill;
}

ui::Node MissionNames(ui::Node screen) {
  // The group stays off, so these labels are not drawn; they hold the localized words for
  // DailyL10n.
  const auto names = ui::Group(screen, "MissionNames").Off();
  auto& l10n = names->Add<DailyL10n>();
  using Game = ILocalizedGame;
  // The labels enter _text in this order, so inserting or moving a key changes the index of those
  // after it.
  for (const TextKey key : {&Game::CompleteLevels, &Game::CollectGems, &Game::CollectKeys,
                            &Game::RescueHostages, &Game::StabPlatfom, &Game::CompleteAllMissions}) {
    l10n._text.emplace_back(ui::Text(names, "Name", key, {}, {}).As<Label>());
  }
  return names;
}

DailyMissionsRewardPopupMono& RewardPopUp(ui::Node screen) {
  const auto node = ui::FadeIn(ui::Group(screen, "RewardPopup").Filling()).Off();
  ui::Dim(node, theme::Ink);
  ui::Confetti(node);
  const auto stand = ui::PopIn(ui::Group(node, "Stand").At({0, 60}));
  ui::Rays(stand, 1100);
  ui::Icon(stand, "Glow", "glow", 800, theme::Gold.Lighter(0.4f));
  const auto claim = ui::PopInAndPulse(ui::Button(node, "Button_ClaimReward", theme::Go, "").At({0, -500}));

  auto& popUp = node->Add<DailyMissionsRewardPopupMono>();
  popUp.prizeParent = ui::Turntable(stand, "Prize").Part("Plate");
  popUp.title = ui::PopIn(ui::Ribbon(node, "Ribbon", "", theme::Shop).At({0, 600})).Part("Title").As<Label>();
  popUp.claimButton = claim.As<Button>();
  popUp.claimText = claim.Part("Text").As<Label>();
  return popUp;
}

}  // namespace

void AddMissionsScreen(const Screens& screens) {
  const auto screen = ui::KeepsFullHeight(ui::Screen(screens.root, QuillmarScreensName::DailyMissions));
  const auto dim = ui::Dimming(screen);
  const auto close = ui::CornerButton(screen, "Button_Close", "close", theme::Stop);
  // The root must already carry the screens manager when this runs.
  close.As<Button>().clicked.Bind(screens.root.As<QuillmarScreensManager>(),
                                  &QuillmarScreensManager::CloseDailyMissionsScreen);
  const auto ribbon =
      ui::Ribbon(screen, "Ribbon", &ILocalizedUI::DailyMissions, theme::Shop, {720, 150}).At({0, 700});
  const auto countdown = Countdown(screen).At({0, 566});
  const auto grandPrize = GrandPrizePanel(screen).At({0, 356});

  ui::Preset layout(screen, "MainPreset");
  layout.Main().Show({dim, close, ribbon, countdown, grandPrize});
  std::vector<ui::Node> skips;
  for (int number = 1; number <= MissionsInDay; ++number) {
    const auto row = static_cast<float>(number);
    // Rows are 276 apart and 244 high, which leaves gaps of 32: the centres are 52, -224 and -500
    // for missions 1 to 3. The delay grows with the row, so the panels appear one after another at
    // 0.05, 0.10 and 0.15.
    const auto panel = MissionPanelOf(screen, number).At({0, 328 - 276 * row});
    layout.Show({panel}, 0.05f * row);
    skips.push_back(panel.Part(PanelProgress::ProgressObjectName));
  }
  // This reads three entries, so MissionsInDay must not fall below three.
  ui::ShareTextSize({skips[0], skips[1], skips[2]});
  // In a group, so that the layout does not decide whether the button is on.
  const auto footer = ui::Group(screen, "Footer").At({0, -730});
  const auto reset = ui::Pulse(
      ui::RewardButton(footer, "Button_ResetMissions", &ILocalizedGame::Reset, theme::Go, {560, 140}));
  layout.Show({footer});

  auto& logic = screen->Add<DailyMissionScreenMono>();
  logic.missionPanel = grandPrize->GetInChildren<PrizePanelProgress>();
  logic.resetMissionsButton = reset.As<Button>();
  logic.closeButton = close.As<Button>();
  // Neither the names nor the pop-up is listed in the layout, as both start off and must not
  // appear with the screen. The pop-up is made last, so it is drawn over the panels.
  logic._localizationObj = MissionNames(screen);
  logic.rewardPopup = RewardPopUp(screen);
}

// Turns an existing tile into the way to the missions and returns the same tile, so the caller can
// go on placing it. The component gets the first level of the missions and the badge's animation.
ui::Node AsMissionsButton(ui::Node tile) {
  const auto badge =
      ui::OutlinedPanel(tile, "Notification", theme::Stop, Vec2{68}).At(anchor::TopRight, {-12, -12});
  ui::Text(badge, "Text", "!", theme::Outlined(44), Vec2{60});
  auto& button = tile->Add<DailyMissionButton>();
  button._levelWhichWhowButton = FirstMissionsLevel;
  button._notification = ui::Animate(badge, ui::BumpClip(1.25f, 0.5f).Lasting(1.2f).Looping());
  return tile;
}

}  // namespace dorvane::content
