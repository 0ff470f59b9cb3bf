/*
 * Builds the screen for a failed level and describes its arrangements as presets. With an advert
 * to offer, the main preset shows a timer and a button to continue; without one it shows a sad
 * face and a button to try again. The time-out preset uses that second arrangement whatever the
 * adverts, and both presets are handed to FailScreen.
 */
#include "game/screens/fail_screen.h"

#include "content/screens/screens_canvas.h"
#include "content/sounds/effects.h"
#include "game/sound/sound_players.h"

namespace dorvane::content {
namespace {

// The timer and the face share this place, and the two large buttons share the next one, so an
// arrangement that shows one of a pair has to hide the other.
constexpr Vec2 PictureAt{0, 130};
constexpr Vec2 ButtonAt{0, -300};
constexpr float NoThanksDelay = 0.7f;

/// The ring that runs out, round a heart that is a second way to continue.
ui::Node Timer(ui::Node screen, FailScreen& logic) {
  const auto timer = ui::Group(screen, "Timer");
  ui::Panel(timer, "Back", theme::Backing, Vec2{470});
  ui::Icon(timer, "Track", "ring", 440, White.WithAlpha(0.2f));
  logic._timerImage = ui::Icon(timer, "Ring", "ring", 440, theme::Gold).As<Image>();
  // The gold ring lies exactly over a faint track of the same size, which is uncovered as the fill
  // shrinks.
  logic._timerImage->fill = Image::Fill::Radial;
  timer->Add<AudioPlayer>();
  timer->Add<TimerSoundController>().timer = sounds::Countdown;

  // The heart takes its name from a constant of ReturnButton, which is added to the parent only
  // once the heart exists.
  ui::Pulse(ui::WithAdvertBadge(ui::Pressable(ui::Icon(timer, ReturnButton::ButtonName, "heart", 230))));
  timer->Add<ReturnButton>();
  return timer;
}

}  // namespace

void AddFailScreen(const Screens& screens) {
  using namespace FailScreenUIElements;
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Fail);
  auto& logic = screen->Add<FailScreen>();
  logic.ContinueEvent.Bind(logic, [](FailScreen&) { ResumeFailedLevel(); });

  const auto dim = ui::Dimming(screen);
  const auto title = ui::Ribbon(screen, "Ribbon", &ILocalizedUI::LevelFailed, theme::Stop).At({0, 530});
  const auto timer = Timer(screen, logic).At(PictureAt);
  const auto goOn =
      ui::PopInAndPulse(ui::RewardButton(screen, ContinueButton, &ILocalizedUI::Continue)).At(ButtonAt);
  const auto noThanks =
      ui::TextButton(screen, NoThanksButton, &ILocalizedUI::NoThanks).At(ButtonAt + Vec2{0, -210});
  const auto face = ui::Icon(screen, "Face", "smile_sad", 340).At(PictureAt).Tilted(-8);
  const auto tryAgain =
      ui::Button(screen, TryAgainButton, theme::Neutral, &ILocalizedUI::TapToContinue, "restart");
  ui::PopInAndPulse(tryAgain).At(ButtonAt);

  // Used for two presets, so that running out of time looks the same as having no advert.
  const auto withoutOffer = [&](ui::Preset& preset) -> ui::Preset& {
    return preset.Hide({timer, goOn, noThanks}).Show({dim, title, face, tryAgain});
  };
  ui::Preset offer(screen, "MainPreset");
  // The refusal comes 0.7 later than the offer, by way of NoThanksDelay.
  offer.WhenAdvert(true)
      .Hide({face, tryAgain})
      .Show({dim, title, timer, goOn})
      .Show({noThanks}, NoThanksDelay);
  withoutOffer(offer.WhenAdvert(false));
  ui::Preset timeOut(screen, "TimeOutPreset");
  logic.MainPreset = offer;
  logic.TimeOutPreset = withoutOffer(timeOut);
}

}  // namespace dorvane::content
