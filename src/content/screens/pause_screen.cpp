/*
 * Builds the pause screen as two cards in one place, the pause itself and the question whether to
 * restart, and gives the logic one preset for each to switch between.
 */
#include "game/screens/pause_screen.h"

#include "content/screens/screens_canvas.h"

namespace dorvane::content {

void AddPauseScreen(const Screens& screens) {
  using namespace PauseScreenUIElements;
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Pause);
  const auto dim = ui::Dimming(screen);

  const auto pauseCard = ui::Card(screen, &ILocalizedUI::Pause, 660);
  const auto goOn =
      ui::Button(screen, ContinueButton, theme::Go, &ILocalizedUI::Continue, "play").At({0, 80});
  const auto restart =
      ui::Button(screen, RestartButton, theme::Neutral, &ILocalizedUI::Restart, "restart").At({0, -140});

  // At 370 wide and 200 off the centre, the answers span -385 to -15 and 15 to 385, which leaves
  // 30 between them.
  constexpr Vec2 AnswerSize{370, 150};
  const auto questionCard = ui::Card(screen, &ILocalizedUI::RestartQ, 700, theme::Shop);
  ui::Icon(questionCard, "Icon", "restart", 230, theme::Shop).At({0, 90});
  const auto no =
      ui::Button(screen, NoButton, theme::Stop, &ILocalizedUI::No, "close", AnswerSize).At({-200, -190});
  const auto yes =
      ui::Button(screen, YesButton, theme::Go, &ILocalizedUI::Yes, "check", AnswerSize).At({200, -190});

  // The buttons are children of the screen and not of the cards, so hiding a card does not hide
  // them. Each preset must list what the other one shows, except the dimming, which both keep.
  auto& logic = screen->Add<PauseScreen>();
  logic.PausePreset =
      ui::Preset(screen, "PausePreset").Hide({questionCard, yes, no}).Show({dim, pauseCard, goOn, restart});
  logic.RestartPreset =
      ui::Preset(screen, "RestartPreset").Hide({pauseCard, goOn, restart}).Show({dim, questionCard, yes, no});
}

}  // namespace dorvane::content
