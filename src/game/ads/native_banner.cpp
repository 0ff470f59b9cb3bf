/*
 * Moves a copy of the banner board through its life in the level. Create places the copy and calls
 * Start, which sets the tilt and listens to the store; Update then follows the hero until the
 * finish is near and StopFollow starts Settle. A No-Ads purchase drops the subscriptions and
 * starts Hide instead. Both routines run on the waiting view, and `_stopFollow` tells Update to
 * leave the board to them.
 */
#include "game/ads/native_banner.h"

#include <algorithm>
#include <cmath>

#include "game/hero/cam_move.h"
#include "game/levels/map_builder.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

NativeBannerImpl::NativeBannerImpl(Object& banner, Object& hero, MapBuilder& mapBuilder, CamMove& camMove,
                                   WaitingView& waitingView, IAPManager& iapManager)
    : _transform(banner),
      _hero(hero),
      _mapBuilder(mapBuilder),
      _camMove(camMove),
      _waitingView(waitingView),
      _iapManager(iapManager) {}

void NativeBannerImpl::Start() {
  // Starts 5 off the idle angles along the forward axis; Settle later turns the board to the idle
  // angles.
  _angles = _idleAngles - 5.0f * axis::Forward;
  _transform->SetRotation(Euler(_angles));
  // The product itself is ignored: CheckNoAds asks the manager, so buying anything else changes
  // nothing.
  _iapManager->OnProductPurchased.Subscribe(*this, [this](IAPProduct) { CheckNoAds(); });
  _iapManager->OnProductsRestored.Subscribe(*this, [this] { CheckNoAds(); });
  // A slow store tells only later that No-Ads is owned.
  _iapManager->OnOwnershipKnown.Subscribe(*this, [this] { CheckNoAds(); });
}

void NativeBannerImpl::Update() {
  if (_stopFollow || !_transform) return;
  // The const reference keeps the temporary handle alive to the end of the method. While the map
  // builder, the finish or its end point is missing, the board simply goes on following.
  const Handle<MapSegment>& finish = _mapBuilder ? _mapBuilder->FinishBlock : Handle<MapSegment>();
  // Measured along x alone: a board at 460 with the end point at 500 is 40 away, which is under
  // 50, so it stops.
  if (finish && finish->EndPos && finish->EndPos->Position().x - _transform->Position().x < StopDistance)
    StopFollow();

  // Drives the bobbing. The factors are drawn anew each frame, so at s = 0.5 the target shifts by
  // 0 to 5 in x and 5 to 10 in y.
  const float s = std::sin(static_cast<float>(Use<Clock>().RealTime()));
  const Vec3 target{_hero->Position().x + s * _random.Range(0.0f, 10.0f) + _offset.x,
                    _camMove->Owner().Position().y + s * _random.Range(10.0f, 20.0f) + _offset.y, _offset.z};
  const Vec3 position = _transform->Position();
  const Vec3 distance = target - position;
  // The share of the remaining way covered in this frame. At 100 units and a 0.02 s frame it is
  // 100 * 0.03 * 0.02 = 0.06, a move of 6 units. The upper limit of 1 keeps a long frame from
  // overshooting the target.
  const float t = std::clamp(glm::length(distance) * Speed * DeltaTime(), 0.0f, 1.0f);
  _transform->SetPosition(position + distance * t);
  _angles += axis::Forward * s * _random.Range(0.05f, 0.2f);
  _transform->SetRotation(Euler(_angles));
}

// Called by CheckNoAds and also by the owner's OnDestroy, so it can run twice for one banner.
void NativeBannerImpl::Dispose() {
  if (!_iapManager) return;
  _iapManager->OnProductPurchased.Unsubscribe(*this);
  _iapManager->OnProductsRestored.Unsubscribe(*this);
  _iapManager->OnOwnershipKnown.Unsubscribe(*this);
}

void NativeBannerImpl::StopFollow() {
  _stopFollow = true;
  _waitingView.StartRoutine(Settle());
}

Routine NativeBannerImpl::Settle() {
  const Vec3 start = _transform->Position();
  const Quat startRotation = _transform->Rotation();
  const Quat idle = Euler(_idleAngles);
  for (float k = 0; k < 1;) {
    // Half the frame time is added, so the glide lasts about two seconds. Capping k at 1 below
    // makes the last step land exactly on the end position.
    k += DeltaTime() * 0.5f;
    _transform->SetPosition(Lerp(start, start + 25.0f * axis::Right, std::min(k, 1.0f)));
    _transform->SetRotation(Lerp(startRotation, idle, std::min(k, 1.0f)));
    co_await NextFrame();
  }
}

void NativeBannerImpl::CheckNoAds() {
  if (!_iapManager->IsNoAdsPurchased()) return;
  // Unsubscribing first keeps a later store event from starting Hide a second time.
  Dispose();
  _waitingView.StartRoutine(Hide());
}

Routine NativeBannerImpl::Hide() {
  // Keeps Update from pulling the board back towards the hero while it rises.
  _stopFollow = true;
  const Vec3 start = _transform->Position();
  for (float k = 0; k < 1;) {
    k += DeltaTime() * 0.5f;
    _transform->SetPosition(Lerp(start, start + 150.0f * axis::Up, std::min(k, 1.0f)));
    co_await NextFrame();
  }
  _transform->SetActive(false);
}

std::shared_ptr<NativeBanner> NativeBannerFactory::Create(const Object& bannerTemplate) const {
  // The empty banner lets the owner call Update and Dispose without asking whether a board exists.
  if (!_quillmarConfig->NativeBannerEnabled() || _iapManager.IsNoAdsPurchased())
    return std::make_shared<NativeBannerEmptyImpl>();
  Object& banner = bannerTemplate.Copy().SetActive(true);
  banner.SetPosition(bannerTemplate.Position() + 100.0f * axis::Up).SetRotation(NoRotation);
  auto made = std::make_shared<NativeBannerImpl>(banner, _toolsFinder.GetHeroTransform(),
                                                 _toolsFinder.GetMapBuilder(), _toolsFinder.GetCameraHolder(),
                                                 _toolsFinder.GetWaitingView(), _iapManager);
  // Must come before the first Update, which builds on the angles set there.
  made->Start();
  return made;
}

}  // namespace dorvane
