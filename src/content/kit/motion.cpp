#include "content/kit/motion.h"

#include "engine/ui/canvas.h"
#include "game/screens/ui_base_class.h"

namespace dorvane::ui {
namespace {

constexpr float EnterTime = 0.28f;
constexpr float LeaveTime = UIBaseClass::HideTime - 0.02f;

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
