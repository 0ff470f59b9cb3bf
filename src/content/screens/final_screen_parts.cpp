/*
 * Builds the larger parts of the win screens: a row of result stars, a percentage ring and a
 * holder with templates for the multiplier and no-thanks buttons. Each function makes its nodes,
 * adds the components that drive them and returns the root for the caller to place. The result
 * stars and their glows rest at scale zero until a trigger named by ResultStarsMonoBehaviour
 * starts them. Many nodes take their names from constants of the components, so the two have to
 * stay in step.
 */
#include "content/screens/final_screen_parts.h"

#include "content/sounds/stars.h"
#include "engine/audio/audio_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "game/rewards/get_x_button_initialization.h"
#include "game/screens/mission_complete_widgets.h"
#include "game/screens/result_stars.h"

namespace dorvane::content {
namespace {

constexpr int FixedMultiplier = 3;
constexpr int CountdownStart = 5;
constexpr int CountdownEnd = 2;
constexpr float CountdownStep = 2;
/// The countdown that starts from the result has further to go.
constexpr float LongCountdownStep = 1;
constexpr float NoThanksDelay = 0.6f;
constexpr Vec2 NoThanksAt{0, -200};

/// A star that is unseen until it swoops into the grey one behind it.
Image& WonStar(ui::Node slot) {
  using Stars = ResultStarsMonoBehaviour;
  // Begins with the grey sprite; the coloured one is kept in templateActiveStarSprite.
  const auto star = ui::Icon(slot, "Star", "star_empty", slot.Size().x);
  star->Add<ResultStarsInfo>();
  auto& trail = star->Add<TrailRenderer>();
  trail.width = 90;
  trail.color = theme::Gold.WithAlpha(0.6f);
  // Off at first, so that the star draws no trail while it waits below its slot.
  trail.SetEnabled(false);
  star->Add<ParticleSystem>(ParticleStyle{.rate = 3,
                                          .speed{10, 40},
                                          .area{220, 220, 0},
                                          .size{40, 80},
                                          .sprite = Sparkle(),
                                          .followsObject = true});
  // Holds the star at scale zero, 260 below its slot. Without this default state it would sit
  // there in full size before its turn. The swoop starts from the same values, so nothing jumps:
  // it arrives at 0.25, having swollen to 1.5 at 0.18, and settles to 1 at 0.34.
  const Clip waiting = Clip().Scale("", {{0, 0}}).Move("", {{0, {0, -260, 0}}});
  const Clip swoop = Clip()
                         .Scale("", {{0, 0}, {0.18f, 1.5f, Ease::Out}, {0.34f, 1}})
                         .Move("", {{0, {0, -260, 0}}, {0.25f, Vec3{0}, Ease::Out}})
                         .Turn("", {{0, {0, 0, 140}}, {0.3f, Vec3{0}, Ease::Out}});
  return ui::Animate(star, StateMachine(waiting).On(Stars::StarAnimation, swoop)).As<Image>();
}

Animator& StarGlow(ui::Node slot) {
  using Stars = ResultStarsMonoBehaviour;
  // Sized from the slot: 408 for a star of 240, and 510 for the middle one of 300.
  const auto glow = ui::Icon(slot, "Glow", "glow", slot.Size().x * 1.7f, theme::Gold.WithAlpha(0.55f));
  const StateMachine machine =
      StateMachine(Clip().Scale("", {{0, 0}}))
          .On(Stars::ShowGlow, Clip().Scale("", {{0, 0}, {0.25f, 1.5f}, {0.6f, 1}}))
          .On(Stars::GlowIdle, Clip().Scale("", {{0, 1}, {1, 0.8f}, {2, 1}}).Looping());
  return ui::Animate(glow, machine).As<Animator>();
}

// Makes one reward button, appends it to the holder's options and returns its component, so that
// the caller can set the numbers that differ between kinds.
template <class Kind>
Kind& MultiplierTemplate(ui::Node templates, GetXButtonInitializationMono& holder) {
  const auto button = ui::Pulse(ui::RewardButton(templates, "Button_GetX", ""));
  holder.buttonGetXOptions.push_back(button);
  return button->Add<Kind>();
}

// Starts transparent with its fade-in animator disabled, so the button does not fade in by itself;
// the delay goes to SimpleNoThanksButton.
ui::Node NoThanksTemplate(ui::Node button) {
  button->Add<CanvasGroup>().alpha = 0;
  ui::Animate(button, ui::FadeInClip()).As<Animator>().SetEnabled(false);
  button->Add<SimpleNoThanksButton>().delay = NoThanksDelay;
  return button.At(NoThanksAt);
}

}  // namespace

ui::Node ResultStars(ui::Node screen) {
  const auto row = ui::Group(screen, "ResultStars");
  row->Add<AudioPlayer>();
  auto& chimes = row->Add<ResultStarsSoundController>();
  chimes.resultFirstClip = sounds::ResultStars[0];
  chimes.secondFirstClip = sounds::ResultStars[1];
  chimes.thirdFirstClip = sounds::ResultStars[2];

  auto& stars = row->Add<ResultStarsMonoBehaviour>();
  stars.templateActiveStarSprite = ui::IconSprite("star");
  // Stacks the slot from back to front: glow, grey star, won star. The index runs from left to
  // right and picks the entry in starsGlows, whatever the order of the calls.
  const auto addStar = [&](int index, Vec2 position, float size) -> Image& {
    const auto slot = ui::Group(row, "Slot", Vec2{size}).At(position);
    stars.starsGlows[index] = StarGlow(slot);
    ui::Icon(slot, "Empty", "star_empty", size);
    return WonStar(slot);
  };
  stars.firstStar = addStar(0, {-260, -40}, 240);
  stars.lastStar = addStar(2, {260, -40}, 240);
  // Made last so that it is drawn over its neighbours: it reaches 150 to each side, and they begin
  // at 140.
  stars.secondStar = addStar(1, {0, 20}, 300);
  return row;
}

ui::Node MissionRing(ui::Node screen) {
  using Percent = PercentResultShowing;
  constexpr float RingSize = 340;
  constexpr int StarCount = 5;
  const auto ring = ui::Group(screen, "PercentResult");
  auto& percent = ring->Add<Percent>();
  percent.percentMin = 82;
  percent.percentMax = 99;

  ui::Panel(ring, "Back", theme::Backing, Vec2{RingSize + 24});
  ui::Icon(ring, "Track", "ring", RingSize, White.WithAlpha(0.2f));
  ui::Icon(ring, Percent::PercentResultFilling, "ring", RingSize, theme::Go).As<Image>().fill =
      Image::Fill::Radial;

  const auto texts = ui::Group(ring, Percent::TextContainer).At({0, -42});
  TextStyle digits = theme::Outlined(88);
  digits.align = TextAlign::Right;
  // Right-aligned in a box whose right edge is at -38 + 65 = 27, just where the box of the sign
  // begins (62 - 35). A second digit therefore grows to the left and the sign stays put.
  ui::Text(texts, Percent::TextProgress, "0", digits, {130, 100}).At({-38, 0});
  ui::Text(texts, "Sign", "%", theme::Outlined(56), {70, 80}).At({62, -10});

  const auto stars = ui::Group(ring, Percent::Stars);
  // All are made at the centre, and are spread only by the call on the circle below.
  for (int index = 0; index < StarCount; ++index) ui::PopIn(ui::Icon(stars, "Star", "star", 96));
  stars->Add<StarProgress>();
  auto& circle = stars->Add<StarsPositionOnCircle>();
  circle.radius = RingSize * 0.45f;
  // Needs both the radius, here 153 inside a ring of half-width 170, and the finished stars.
  circle.SetStartPositionOnCircle();

  ui::Icon(ring, ShowingCurrentMissionIcon::IconName, "flag", 84).At({0, 52});
  ring->Add<ShowingCurrentMissionIcon>();
  ring->Add<ChangerMissionIcon>();
  return ring;
}

ui::Node MultiplierHolder(ui::Node screen) {
  const auto node = ui::Group(screen, GetXButtonInitializationMono::ObjectName);
  auto& holder = node->Add<GetXButtonInitializationMono>();
  // Switched off, so that neither the template buttons nor the word labels show; they serve as
  // material for the holder.
  const auto templates = ui::Group(node, "Templates").Off();

  const auto word = [&](TextKey key) -> Label& {
    return ui::Text(templates, "Word", key, {}, {}).As<Label>();
  };
  auto& words = templates->Add<GetXButtonLocalization>();
  words.localizationGetXButtons = {word(&ILocalizedUI::Get), word(&ILocalizedUI::Next)};
  words.localizationNoThanks = word(&ILocalizedUI::NoThanks);

  // The order of these calls fixes each button's index in buttonGetXOptions, from the simple one
  // at 0 to the next button at 5. Inserting one in between shifts those after it.
  MultiplierTemplate<SimpleGetXButton>(templates, holder).multiplier = FixedMultiplier;
  MultiplierTemplate<DependentButtonGetX>(templates, holder);
  auto& countdown = MultiplierTemplate<DecreasingCoefficientOverTime>(templates, holder);
  countdown.startMultiplier = CountdownStart;
  countdown.finishMultiplier = CountdownEnd;
  countdown.delay = CountdownStep;
  // Gets no startMultiplier here, because it begins from the level's result.
  auto& longCountdown = MultiplierTemplate<DecreasingAndDependentButtonGetX>(templates, holder);
  longCountdown.finishMultiplier = CountdownEnd;
  longCountdown.delay = LongCountdownStep;
  MultiplierTemplate<ShowAmountButtonGetX>(templates, holder).multiplier = FixedMultiplier;
  // Appended by hand, since the helper makes reward buttons and this is an ordinary one.
  const auto next = ui::Pulse(ui::Button(templates, "Button_GetX", theme::Go, "", "next"));
  next->Add<GetXNextOption>();
  holder.buttonGetXOptions.push_back(next);

  holder.buttonNoThanksOptions = {
      NoThanksTemplate(ui::TextButton(templates, "NoThanks", "")),
      NoThanksTemplate(ui::Button(templates, "PlainAmount", theme::Neutral, "", "diamond", {460, 140}))};
  return node;
}

}  // namespace dorvane::content
