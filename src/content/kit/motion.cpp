#include "content/kit/motion.h"

#include "content/kit/elements.h"
#include "engine/ui/canvas.h"
#include "game/screens/dark_background.h"
#include "game/screens/ui_base_class.h"

namespace dorvane::ui {
namespace {

constexpr float EnterTime = 0.28f;
constexpr float LeaveTime = UIBaseClass::HideTime - 0.02f;
/// A dimming darkens by one step a frame.
constexpr int DimmingSteps = 12;

Clip Fade(float from, float to, float seconds) {
  return Clip().Value("", &CanvasGroup::alpha, {{0, from}, {seconds, to, Ease::Out}});
}

Clip PulseClip() { return Clip().Scale("", {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}).Looping(); }

Clip PopOutClip() { return Fade(1, 0, LeaveTime).Scale("", {{0, 1}, {LeaveTime, 0.8f, Ease::In}}); }

Node ComeAndGo(Node node, StateMachine entrance, Clip exit) {
  node->GetOrAdd<CanvasGroup>();
  node->GetOrAdd<UIBaseClass>();
  return Animate(node, std::move(entrance.On(UIBaseClass::HideAnimatorTrigger, std::move(exit))));
}

}  // namespace

Node Animate(Node node, StateMachine machine) {
  node->Add<Animator>(std::move(machine), AnimationTime::Unscaled);
  return node;
}

Node PopIn(Node node) { return ComeAndGo(node, PopInClip(), PopOutClip()); }

Node PopInAndPulse(Node node) {
  return ComeAndGo(node, StateMachine(PopInClip()).Then("Pulse", PulseClip()), PopOutClip());
}

Node FadeIn(Node node) { return ComeAndGo(node, FadeInClip(), Fade(1, 0, LeaveTime)); }

Node Dimming(Node parent, Color color) {
  const Node dimming = Group(parent, "Dimming").Filling();
  auto& background = dimming->Add<DarkBackground>();
  background._color = color;
  background._dimmingSpeed = color.a / DimmingSteps;
  // Its fade stops at the first step past the limit; half a step short of it, that is the colour's own alpha.
  background._maxAlpha = color.a - background._dimmingSpeed / 2;
  Dim(dimming, color);
  // It comes in by itself; what the state machine adds is only its leaving with the screen.
  return ComeAndGo(dimming, StateMachine(), Fade(1, 0, LeaveTime));
}

Node Pulse(Node node) { return Animate(node, PulseClip()); }

Node Spin(Node node, float secondsPerTurn) {
  return Animate(node, Clip().Spin("", {0, 0, -360}, secondsPerTurn).Looping());
}

Clip PopInClip() { return Fade(0, 1, EnterTime / 2).Scale("", {{0, 0.6f}, {EnterTime, 1, Ease::OutBack}}); }

Clip FadeInClip() { return Fade(0, 1, EnterTime); }

Clip BumpClip(float scale, float seconds) {
  return Clip().Scale("", {{0, 1}, {seconds * 0.35f, scale, Ease::Out}, {seconds, 1}});
}

}  // namespace dorvane::ui
