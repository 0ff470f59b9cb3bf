#include "content/screens/final_screen_parts.h"
#include "content/screens/screens_canvas.h"
#include "game/screens/choosing_final_screen.h"
#include "game/screens/final_buttons.h"
#include "game/screens/final_screen_custom.h"

namespace dorvane::content {
namespace {

using namespace FinalScreenUIElements;

constexpr Vec2 ResultAt{0, -110};
constexpr Vec2 ButtonAt{0, -410};
/// Only the dimming comes at once: the rest waits until the screens that it covers have left, so that none of
/// their buttons or cards shows through the ribbon and the stars as they come in.
constexpr float CoveredLeave = UIBaseClass::HideTime;
/// The buttons wait for the stars. A restart must be there before them, so that Next can take it away.
constexpr float RestartDelay = CoveredLeave + 0.5f;
constexpr float ButtonsDelay = CoveredLeave + 0.8f;

ui::Node Result(ui::Node screen) {
  const auto result = ui::Group(screen, "Result");
  ui::Rays(result, 520, theme::Diamond).At({-190, 0});
  ui::Icon(result, "Icon", "diamond", 184).At({-190, 0});
  TextStyle digits = theme::Outlined(theme::HugeText);
  ui::Text(result, "Plus", "+", digits, {100, 150}).At({-42, 0});
  digits.align = TextAlign::Left;
  ui::CountingNumber(result, ResultText, digits, {480, 150}).Frame().SetPivot(anchor::Left);
  return result;
}

/// What both win screens are made of. `restarts` are what Next takes away, besides the buttons made here.
ui::Node WinScreen(ui::Node screen, const Screens& screens, const ui::Caption& title, ui::Node picture,
                   const std::vector<ui::Node>& restarts) {
  ui::Dim(screen)->SetSiblingIndex(0);
  ui::Confetti(screen)->SetSiblingIndex(1);
  const auto ribbon = ui::Ribbon(screen, "Ribbon", title, theme::Special).At({0, 560});
  // Behind the result, which must stay legible while it counts.
  ui::DiamondFlight(screen, FinalScreenUIElements::DiamondFlightManager).At(ResultAt);
  const auto result = Result(screen).At(ResultAt);
  const auto multiplier = MultiplierHolder(screen).At(ButtonAt);
  const auto next = ui::Button(screen, NextLevelButton, theme::Go, &ILocalizedUI::Next, "next").At(ButtonAt);
  ui::PopInAndPulse(next);

  ui::Preset(screen, "MainPreset")
      .Main()
      .Hide({screens.levelText})
      .Show({ribbon, picture}, CoveredLeave)
      .Show({result}, CoveredLeave + 0.3f);
  auto& logic = screen->Add<FinalScreenCustom>();
  logic._diamondMainText = screens.balance;
  logic._mainPresetRewardLoaded = ui::Preset(screen, "RewardLoadedPreset").Show({multiplier}, ButtonsDelay);
  logic._mainPresetRewardNotLoaded = ui::Preset(screen, "RewardNotLoadedPreset").Show({next}, ButtonsDelay);
  logic._RewardedClickedPreset = ui::Preset(screen, "RewardedClickedPreset").Hide({multiplier}).Show({next});
  logic._NextLevelClickedPreset =
      ui::Preset(screen, "NextLevelClickedPreset").Hide({multiplier, next}).Hide(restarts);
  logic._ChestBoxPreset =
      ui::Preset(screen, "ChestBoxPreset").Show({ChestBoxBar(screen).At(ButtonAt + Vec2{0, -40})});
  return ui::FadeIn(screen);
}

ui::Node StandardScreen(ui::Node parent, const Screens& screens) {
  const auto screen = ui::Group(parent, "FinalScreenSimple").Filling().Off();
  const auto stars = ResultStars(screen).At({0, 260});
  const auto restart = ui::PopIn(ui::CornerButton(screen, RestartButton, "restart")).Off();
  const auto paidRestart =
      ui::PopIn(ui::WithAdvertBadge(ui::CornerButton(screen, "Button_RestartForAdvert", "restart"))).Off();
  paidRestart.As<Button>().clicked.Bind(screen->Add<CustomReloadScene>(),
                                        &CustomReloadScene::ReloadSceneForRewarded);

  auto& buttons = screen->Add<CustomFinalButtonsController>();
  buttons.defaultButtonRestart = restart;
  buttons.rewardButtonRestart = paidRestart;
  buttons.delayButtonsShow = RestartDelay;
  return WinScreen(screen, screens, &ILocalizedUI::LevelCompleted, stars, {restart, paidRestart});
}

ui::Node MissionCompleteScreen(ui::Node parent, const Screens& screens) {
  const auto screen = ui::Group(parent, "FinalScreenMissionComplete").Filling().Off();
  const auto ring = MissionRing(screen).At({0, 185});
  ui::Text(ring, "Text", &ILocalizedGame::YouPlayedBetterThan, theme::Outlined(46), {900, 64}).At({0, 240});
  // A finished mission is not played again.
  const auto restart = ui::CornerButton(screen, RestartButton, "restart").Off();
  return WinScreen(screen, screens, &ILocalizedGame::MissionComplete, ring, {restart});
}

}  // namespace

void AddFinalScreen(const Screens& screens) {
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Final);
  auto& chooser = screen->Add<ChoosingFinalScreenMono>();
  chooser.finalScreenStandard = StandardScreen(screen, screens);
  chooser.finalScreenMissionComplete = MissionCompleteScreen(screen, screens);
  screen->Add<ChangerFailScreen>();
}

}  // namespace dorvane::content
