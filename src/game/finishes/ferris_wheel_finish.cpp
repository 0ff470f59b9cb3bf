/*
 * Carries the hero to the finish point, grows his blade to a set length without the player, and
 * then gives the control panel a single press that throws him. The cabin he hits breaks, scatters
 * diamonds and settles the reward through FerrisWheelFinish, whose flag then shuts out the other
 * boxes. A jackpot box goes on to break those itself.
 */
#include "game/finishes/ferris_wheel_finish.h"

#include "game/finishes/finish_diamonds.h"
#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/hero/swipe.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float Twist = 100;

// A kinematic body takes no torque, hence the order.
void LetLoose(Body& body, Vec3 twist) { body.SetKinematic(false).AddTorque(twist, ForceMode::Impulse); }

}  // namespace

void FerrisWheelFinish::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  Owner().Require<BoxCollider>().SetEnabled(false);
  Object& controlPanel = RequireObject("ControlPanel");
  controlPanel.Require<SwipeMonoBehaviour>().SetEnabled(false);
  StartRoutine(GoToFinishLine(controlPanel));
  entered.Raise();
}

Routine FerrisWheelFinish::GoToFinishLine(Handle<Object> controlPanel) {
  constexpr int CarrySteps = 40;
  constexpr float BladeLength = 35;
  const Vec3 target{_finishPoint->Position().x, _finishPoint->Position().y + 2, 0};
  const Handle<Control> hero = TakeHero();
  for (int step = 0; step < CarrySteps; ++step) {
    // The share rises from 0 to 0.39 and applies to the distance left, so he sets off gently.
    // After 40 steps only about a ten-thousandth of the way remains.
    hero->Owner().SetPosition(Lerp(hero->Owner().Position(), target, static_cast<float>(step) * 0.01f));
    co_await PhysicsStep();
  }
  // TakeHero switched the controller off and barred growing. Both are undone before the loop below
  // calls TouchScreen.
  hero->SetEnabled(true);
  co_await Seconds(0.1);

  ToolsFinder::Find().GetCameraHolder().SetDrumCameraPosition();
  hero->CanTapToGrow = true;
  while (hero->CurrentLong < BladeLength) {
    hero->TouchScreen();
    co_await PhysicsStep();
  }
  hero->_canGrow = false;
  controlPanel->Add<FerrisWheelControlPanel>().tapped.Subscribe(*this, [this] { thrown.Raise(); });
  ready.Raise();
}

void FerrisWheelFinish::SetReward(int reward) {
  if (std::exchange(_rewardChosen, true)) return;
  _additionalFinish->SetActive(false);
  After(Seconds(0.5), [reward] { WinLevel(reward); });
}

void FerrisWheelControlPanel::OnPointerDown(const PointerEvent&) {
  if (std::exchange(_used, true)) return;
  ToolsFinder::Find().GetHero().FerrisWheelFinishJump();
  tapped.Raise();
  // The jump starts while the controller is still on, and the stop follows 0.01 seconds later. The
  // panel destroys itself only then, after its last use.
  After(Seconds(0.01), [this] {
    StopHero();
    Destroy();
  });
}

void FerrisWheelBox::OnTriggerEnter(Collider& other) {
  // This bars a second cabin once a reward is chosen. The jackpot gets round it by calling
  // BreakTheBox directly.
  if (!other.HasTag(tag::Player) || !_ferrisWheelFinish->CanBreakBox()) return;
  BreakTheBox();
  won.Raise();
}

void FerrisWheelBox::BreakTheBox() {
  Owner().Require<BoxCollider>().SetEnabled(false);
  for (int i = 0; i < _diamondsToSpawn; ++i) {
    Object& diamond = Object::Spawn("Diamond", {}, _diamondTemplate);
    diamond.SetPosition(_diamondSpawnPoint->Position() + RandomOffset(5));
    LetLoose(diamond.Require<Body>(), axis::Forward * Twist);
  }
  for (const auto& part : _boxParts) {
    // Parts leave their parent first, so that they no longer move with it. One without a body is
    // only detached.
    if (const auto body = part->SetParent(nullptr).Get<Body>()) LetLoose(*body, axis::Forward * Twist);
  }
  _particle->Play();
  _particle2->Play();
  ToolsFinder::Find().GetSoundController().PlayLandingFinishSound();
  ShakeCamera();
  _mainAnimator->SetEnabled(false);
  // This has to precede CutAllBox: each box broken there calls SetReward too, and only the first
  // call counts.
  _ferrisWheelFinish->SetReward(_boxReward);
  if (_maxBox) CutAllBox();
}

// The list must not lead back to this box, directly or through another jackpot, or the calls would
// never end. The wheel needs three parts, as at() throws on a missing one; the last two are
// twisted in opposite directions.
void FerrisWheelBox::CutAllBox() {
  for (const auto& box : _allBoxes) box->BreakTheBox();
  LetLoose(*_whellParts.at(0), Vec3{0});
  LetLoose(*_whellParts.at(1), axis::Right * Twist);
  LetLoose(*_whellParts.at(2), axis::Right * -Twist);
}

}  // namespace dorvane
