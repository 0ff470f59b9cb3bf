#include "game/shop/booth/native_shop_trigger.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/finishes/hero_handover.h"
#include "game/hero/cam_move.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/shop/booth/native_shop.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float CarryTime = 2;

void MoveCamera(const char* trigger) { Camera::Main()->Owner().Require<Animator>().SetTrigger(trigger); }

}  // namespace

void NativeShopTrigger::OnTriggerEnter(Collider& other) {
  ToolsFinder& tools = ToolsFinder::Find();
  // The hero and the blade's edge both bear the tag, and only the first of them counts.
  if (!other.HasTag(tag::Player) || _state != State::Waiting || tools.GetHero().HasFailed()) return;
  _state = State::Carrying;
  MoveCamera(ShopEnter);
  tools.GetScreensManager().ShowNativeShopScreen();
  RequireObject(QuillmarScreensName::NativeShop)
      .Require<NativeShopMonoBehaviour>()
      .OpenNativeShop(shopTypeIndex);
  StandHeroOnPlatform();
  StartRoutine(Carry());
}

void NativeShopTrigger::StandHeroOnPlatform() {
  Control& hero = StopHero();
  Stick& blade = hero.StickParent->Require<Stick>();
  blade.SetForceStatic(true);
  blade.DisactiveAnchor();
  blade.StopDriveInRoutine();
  // This also brings the blade to him, upright, from wherever it lay or was put away.
  hero.SetStickLong(OptimalPlayerHeight);
  hero._isGrowing = false;
  hero._finished = true;

  transportPoint->Require<Animator>().SetTrigger(BeginRotateTransport);
  blade.Owner().SetParent(transportPoint->SetPosition(blade.Owner().Position()));
  hero.Owner().SetPosition(hero.Owner().Position() + axis::Up * OptimalSkinHeight);
}

Routine NativeShopTrigger::Carry() {
  const Vec3 start = transportPoint->Position(), end = midStorePoint->Position();
  for (float t = 0; t < 1; t += DeltaTime() / CarryTime) {
    transportPoint->SetPosition(Lerp(start, end, Evaluate(moveCubeCurve, t)));
    co_await NextFrame();
  }
  transportPoint->SetPosition(end).Require<Animator>().SetTrigger(BeginMoveTransport);
  ToolsFinder::Find().GetCameraHolder().SetEnabled(false);
  _state = State::Arrived;
}

void NativeShopTrigger::OnTriggerExit(Collider& other) {
  // Standing the blade up at the threshold may take it outside for a moment.
  if (!other.HasTag(tag::Player) || _state != State::Arrived) return;
  MoveCamera(ShopExit);
  Owner().Require<BoxCollider>().SetEnabled(false);
}

void BoothPortal::Play() {
  auto& animator = RequireObject(ObjectName).Require<Animator>();
  animator.Restart();
  animator.SetTrigger(Trigger);
}

}  // namespace dorvane
