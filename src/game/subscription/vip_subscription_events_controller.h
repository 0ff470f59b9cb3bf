// Offers the subscription by itself, once the start screen stands alone: on the first level scene of each
// launch but the very first, and on every tenth level.
#pragma once

#include <memory>

#include "game/offers/base_screen.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AdsManager;
class DorvaneAdsManager;
class IAPManager;
class IBaseGameWrapper;
class QuillmarScreensManager;
class ShowVipSubPopUp;
class WaitingView;

class VipSubscriptionEventsController {
 public:
  virtual ~VipSubscriptionEventsController() = default;
};

class VipSubscriptionEventsControllerImpl : public BaseScreen,
                                            public VipSubscriptionEventsController,
                                            public Initialization,
                                            public IDisposable {
 public:
  static constexpr float ShowDelay = 0.8f;

  VipSubscriptionEventsControllerImpl(ShowVipSubPopUp& vipSubPopUp, QuillmarScreensManager& screensManager,
                                      WaitingView& waitingView, DorvaneAdsManager& dorvaneAdsManager);

  void Initialize() override;
  /// Opens the pop-up at once, unless the player has subscribed meanwhile.
  void TryShow() override;
  void Hide() override;
  void Dispose() override;

 private:
  Handle<ShowVipSubPopUp> _vipSubPopUp;
  Handle<QuillmarScreensManager> _screensManager;
  Handle<WaitingView> _waitingView;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
};

class VipSubscriptionEventsControllerEmptyImpl : public Screen,
                                                 public VipSubscriptionEventsController,
                                                 public Initialization,
                                                 public IDisposable,
                                                 public Trackable {
 public:
  Event<Callback<>>& OnTryShowEvent() override { return _onTryShowEvent; }
  Event<>& OnHideEvent() override { return _onHideEvent; }
  void Initialize() override {}
  void TryShow() override {}
  void Hide() override {}
  void Dispose() override {}

 private:
  Event<Callback<>> _onTryShowEvent;
  Event<> _onHideEvent;
};

class VipSubscriptionEventsControllerFactory {
 public:
  static constexpr int ShowPerLevels = 10;

  VipSubscriptionEventsControllerFactory(IAPManager& iapManager, IBaseGameWrapper& gameWrapper,
                                         ShowVipSubPopUp& vipSubPopUp, QuillmarScreensManager& screensManager,
                                         WaitingView& waitingView, DorvaneAdsManager& dorvaneAdsManager,
                                         AdsManager& adsManager)
      : _iapManager(iapManager),
        _gameWrapper(gameWrapper),
        _vipSubPopUp(vipSubPopUp),
        _screensManager(screensManager),
        _waitingView(waitingView),
        _dorvaneAdsManager(dorvaneAdsManager),
        _adsManager(adsManager) {}

  /// The real controller or the empty one. It clears the ads manager's wish to show the offer when it gives
  /// the real one, or when this is the very first launch.
  std::shared_ptr<VipSubscriptionEventsController> Create() const;

 private:
  IAPManager& _iapManager;
  IBaseGameWrapper& _gameWrapper;
  ShowVipSubPopUp& _vipSubPopUp;
  QuillmarScreensManager& _screensManager;
  WaitingView& _waitingView;
  DorvaneAdsManager& _dorvaneAdsManager;
  AdsManager& _adsManager;
};

}  // namespace dorvane
