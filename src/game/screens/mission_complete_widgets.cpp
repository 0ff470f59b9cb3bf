/*
 * Animates the mission-complete panel and places its pictures. A randomly drawn percentage counts
 * up on a fill image and a label, while StarProgress lights its children in order. The remaining
 * components spread children round a circle and pass the sprint's picture to the mission icon.
 * They find their parts by child name, so renaming those objects breaks them.
 */
#include "game/screens/mission_complete_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/levels/progress_targets_counter.h"

namespace dorvane {
namespace {

constexpr float FillDelay = 0.5f;
constexpr int LastTick = 100;

}  // namespace

void StarProgress::OnCreate() {
  for (Object* star : Owner().Children()) star->SetActive(false);
}

void StarProgress::SetActiveNextStar() {
  // Past the last star only the counter rises, so surplus calls light nothing.
  if (_currentNumberStar < StarsCount()) Owner().Child(_currentNumberStar).SetActive(true);
  ++_currentNumberStar;
}

void PercentResultShowing::OnStart() {
  Show(0);
  StartRoutine(Fill(Use<Random>().Range(percentMin, percentMax + 1)));
}

Routine PercentResultShowing::Fill(int percent) {
  co_await Seconds(FillDelay);
  const Handle<StarProgress> stars = Owner().Child(Stars).Require<StarProgress>();
  const auto target = static_cast<float>(percent);
  const float step = target / LastTick;
  const int percentPerStar = stars->StarsCount() > 0 ? 100 / stars->StarsCount() : 0;
  // For 80 percent and three stars the step is 0.8 and the spacing 33 / 0.8 = 41.25 ticks, so
  // stars light at ticks 0, 42 and 83. Without any stars the spacing is 0, the remainder is not a
  // number, and nothing is due.
  const float ticksPerStar = static_cast<float>(percentPerStar) / step;
  float shown = 0;
  // Both ends are included, which makes 101 steps: a target of 80 would end at 80.8 but for the
  // min below.
  for (int tick = 0; tick <= LastTick; ++tick) {
    shown += step;
    // With a step of 0 the spacing is endless, and only the first star lights.
    const bool isStarDue = step > 0 ? std::fmod(static_cast<float>(tick), ticksPerStar) < 1 : tick == 0;
    if (isStarDue) stars->SetActiveNextStar();
    Show(std::min(shown, target));
    co_await PhysicsStep();
  }
  Show(target);
}

void PercentResultShowing::Show(float percent) {
  Owner().Child(PercentResultFilling).Require<Image>().fillAmount = percent / 100;
  Owner()
      .Child(TextContainer)
      .Child(TextProgress)
      .Require<Label>()
      .SetText(std::to_string(static_cast<int>(percent)));
}

void StarsPositionOnCircle::SetStartPositionOnCircle() {
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    // Whole degrees only: seven children stand 51 apart, which leaves 54 between the last and the
    // first.
    const int degrees = index * (DegreesInCircle / Owner().ChildCount());
    const float angle = Radians(static_cast<float>(degrees));
    Owner().Child(index).SetLocalPosition(Vec3{std::sin(angle), std::cos(angle), 0} * radius);
  }
}

void ShowingCurrentMissionIcon::SetImage(Sprite sprite) {
  Owner().Child(IconName).GetInChildren<Image>()->sprite = std::move(sprite);
}

void ChangerMissionIcon::OnStart() {
  const auto& sprints = RequireObject("SprintsProgress").Require<ProgressTargetsCounter>();
  Owner().Require<ShowingCurrentMissionIcon>().SetImage(sprints.FirstImage());
}

}  // namespace dorvane
