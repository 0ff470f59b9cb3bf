/*
 * Builds the rating screen with its arc of five stars and two buttons, and beside it the group
 * whose components hold the level rule and the prompt.
 */
#include "game/rating/rate_us_screen.h"

#include "content/screens/screens_canvas.h"

namespace dorvane::content {
namespace {

/// The offers come on the tens, or on the level after.
constexpr int FirstRatingLevel = 8, LevelsBetweenRatings = 10;

// Position, tilt, size and delay all follow from the distance to the middle star. The middle one
// is at height 290, 172 in size, and starts at 0.35; the rightmost, with side 2, is at 304 across
// and 234 up, tilted by -18, 136 in size, and grows from 0.53 to 0.83.
void AddStars(ui::Node card) {
  for (int index = -2; index <= 2; ++index) {
    const auto side = static_cast<float>(index);
    const auto slot = ui::Group(card, "Slot").At({side * 152, 290 - side * side * 14}).Tilted(-side * 9);
    const float start = 0.35f + side * 0.09f;
    ui::Animate(ui::Icon(slot, "Star", "star", 172 - std::abs(side) * 18),
                Clip().Scale("", {{start, 0}, {start + 0.3f, 1, Ease::OutBack}}));
  }
}

}  // namespace

void AddRateUsScreen(const Screens& screens) {
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::RateUs);
  screen->Add<RateUsScreen>();
  const auto dim = ui::Dimming(screen);
  const auto card = ui::Card(screen, &ILocalizedUI::RateUs, 1000).At({0, 10});
  AddStars(card);
  ui::Text(card, "Text", &ILocalizedUI::LoveThisGameQ, theme::Inked(theme::BodyText), {760, 220}).At({0, 60});
  const auto rate = ui::PopInAndPulse(ui::Button(screen, RateUsButtons::RateUsButton, theme::Go,
                                                 &ILocalizedUI::RateUs, "heart"))
                        .At({0, -150});
  const auto notNow =
      ui::Button(screen, RateUsButtons::NotNowButton, theme::Neutral, &ILocalizedUI::NotNow, "", {480, 130})
          .At({0, -350});
  ui::Preset(screen, "MainPreset").Main().Show({dim, card, rate, notNow});

  // The rule hangs on the root and not on the screen, so it does not depend on the screen being
  // switched on.
  const auto rule = ui::Group(screens.root, "RateUsTimeTable");
  auto& timeTable = rule->Add<RateUsTimeTable>();
  timeTable._targetLevel = FirstRatingLevel;
  timeTable._periodicity = LevelsBetweenRatings;
  rule->Add<RateUsPrompt>();
}

}  // namespace dorvane::content
