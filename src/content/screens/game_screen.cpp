/*
 * Builds what is seen during play: the corner buttons, the progress bar with its three stars, the
 * key counter and the short notes of praise. The animated parts rest until a trigger or their
 * activation starts them, and the components added here hold the references needed for that. At
 * the end the main preset gathers the parts to show, with the skip button governed by a preset of
 * its own.
 */
#include "game/screens/game_screen.h"

#include "content/screens/screens_canvas.h"
#include "content/sounds/stars.h"
#include "engine/audio/audio_player.h"
#include "engine/ui/canvas.h"
#include "game/levels/level_progress_slider_info.h"
#include "game/screens/screen_note.h"

namespace dorvane::content {
namespace {

constexpr float SecondRowY = -240;
// Each percentage serves both as the threshold given to the slider's component and as the star's
// place on the bar, so a star always stands where it is earned.
constexpr int FirstStarPercent = 30;
constexpr int SecondStarPercent = 60;
constexpr int LastStarPercent = 90;

Image& ProgressStar(ui::Node bar, int percent) {
  // Anchored to the track by fraction: 30 percent becomes 0.3 of its width, so the star keeps its
  // place if the bar changes size. The division needs the cast, as whole numbers would give 0.
  const auto star = ui::Icon(bar.Part("Track"), fmt::format("Star_{}", percent), "star_empty", 92)
                        .At({static_cast<float>(percent) / 100, 0.5f}, {0, 4});
  // A full turn leaves the star looking as it did before, so the clip needs no way back.
  const Clip swell = ui::BumpClip(1.8f, 0.5f).Turn("", {{0, Vec3{0}}, {0.5f, {0, 0, -360}, Ease::Out}});
  return ui::Animate(star, StateMachine().On(LevelProgressSliderInfo::SetIncrease, swell)).As<Image>();
}

ui::Node ProgressSlider(ui::Node screen) {
  const auto bar = ui::Bar(screen, LevelProgressSliderInfo::ObjectName, theme::Go, {650, 56});
  bar->Add<AudioPlayer>();
  bar->Add<GameStarsSoundController>().progressBarStarsClip = sounds::StarReached;
  auto& info = bar->Add<LevelProgressSliderInfo>();
  info.percentageForFirstStar = FirstStarPercent;
  info.percentageForSecondStar = SecondStarPercent;
  info.percentageForLastStar = LastStarPercent;
  info.firstStar = ProgressStar(bar, FirstStarPercent);
  info.secondStar = ProgressStar(bar, SecondStarPercent);
  info.lastStar = ProgressStar(bar, LastStarPercent);
  info.activeStar = ui::IconSprite("star");
  return bar;
}

/// Springs up, rises a little and fades. The object needs a CanvasGroup.
Clip FlashClip() {
  // Visible within 0.1, held until 1 and gone at 1.3, while the group climbs 50 units over the
  // whole time. Ending at alpha 0 leaves it unseen again without another step.
  return Clip()
      .Value("", &CanvasGroup::alpha, {{0, 0}, {0.1f, 1}, {1, 1}, {1.3f, 0}})
      .Scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
      .Move("", {{0, Vec3{0}}, {1.3f, {0, 50, 0}, Ease::Linear}});
}

/// A group that is unseen except while it flashes.
ui::Node Flashing(ui::Node group, StateMachine machine) {
  // Keeps the group unseen before its first flash, when no clip has set the alpha yet.
  group->Add<CanvasGroup>().alpha = 0;
  return ui::Animate(group, std::move(machine));
}

ui::Node Notes(ui::Node screen) {
  const auto panel = ui::Group(screen, ScreenNote::ObjectName);
  auto& notes = panel->Add<ScreenNote>();
  // Passed by value below, so the words and the smiles each get their own copy and can be played
  // separately.
  const StateMachine onPlay = StateMachine().On(ScreenNote::PlayTrigger, FlashClip());

  const auto words = Flashing(ui::Group(panel, "Notes").At({80, -170}).Tilted(4), onPlay);
  const TextStyle style = theme::Outlined(theme::TitleText, theme::Gold);
  notes._noteHolder = words;
  notes._noteAnimator = words.As<Animator>();
  // Lies at the same place as the other note. Both stay on here, and ScreenNote holds a reference
  // to each.
  notes._stabbedNote = ui::Text(words, "Stabbed", &ILocalizedGame::Stabbed, style, {460, 110});
  notes._rescuedNote = ui::Text(words, "Rescued", &ILocalizedGame::Rescued, style, {460, 110});

  const auto smiles = Flashing(ui::Group(panel, "Smiles").At({-230, -190}).Tilted(10), onPlay);
  notes._smileAnimator = smiles.As<Animator>();
  // Each string is both the node's name and the name of its picture.
  for (const char* icon : {"smile_happy", "smile_cool", "smile_wow"}) {
    notes._smiles.push_back(ui::Icon(smiles, icon, icon, 130));
  }

  const std::pair<TextKey, float> praises[] = {
      {&ILocalizedGame::Great, 0}, {&ILocalizedGame::Super, 330}, {&ILocalizedGame::Awesome, -330}};
  for (const auto& [praise, x] : praises) {
    // Unlike the groups above, this one has the clip as its default state and no trigger. It is
    // switched off, so switching it on is what plays the flash.
    const auto star = Flashing(ui::Group(panel, "Star").At({x, 0}).Off(), FlashClip());
    ui::Rays(star, 360, White);
    ui::Icon(star, "Icon", "star", 150).At({0, 10});
    ui::Text(star, "Text", praise, theme::Outlined(theme::BodyText), {310, 70}).At({0, -70});
    notes._starObjects.push_back(star);
  }
  return panel;
}

}  // namespace

void AddGameScreen(const Screens& screens) {
  using namespace GameScreenUIElements;
  const auto screen = ui::Screen(screens.root, QuillmarScreensName::Game);
  screen->Add<GameScreen>();

  const auto pause = ui::CornerButton(screen, PauseButton, "pause");
  // Read from the finished pause button, so that restart lines up below it; skip uses the negated
  // value to keep the same distance from the opposite edge.
  const float sideX = pause.Frame().AnchoredPosition().x;
  const auto restart = ui::CornerButton(screen, RestartButton, "restart").At({sideX, SecondRowY});
  const auto skip = ui::WithAdvertBadge(ui::IconButton(screen, SkipLevelButton, theme::Special, "skip"))
                        .At(anchor::TopRight, {-sideX, SecondRowY});
  // Wider than the button, towards the middle: its right edge is the screen's.
  ui::Text(skip, "Text", &ILocalizedUI::Skip, theme::Outlined(theme::SmallText), {236, 50}).At({-20, -86});
  const auto progress = ProgressSlider(screen).At(anchor::Top, {0, SecondRowY + 6});
  const auto keys = KeysCounter(screen, screens).At(anchor::TopLeft, {theme::Margin + 95, SecondRowY - 122});
  const auto notes = Notes(screen).At(anchor::Top, {0, -450});

  // Stands in for the skip button in the main preset below. Listing the button itself there would
  // show it even with no advert to offer.
  ui::Preset skipOffer(screen, "SkipPreset");
  skipOffer.WhenAdvert(true).Show({skip});
  skipOffer.WhenAdvert(false).Hide({skip});
  ui::Preset(screen, "MainPreset")
      .Main()
      .Show({pause, restart, screens.levelText, notes, progress, keys, skipOffer});
}

}  // namespace dorvane::content
