// The start screen's No-Ads button: it is there while one of its variants is offered (No-Ads not owned, and
// not in Chinese), buys it, and plays its way out once this button's purchase has gone through.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class AnalyticsManager;
class DorvaneAdsManager;
class IAPManager;
class IBaseGameWrapper;
class PurchaseProcessingScreen;
class QuillmarScreensManager;
class SoundController;

class NoAdsButtonController {
 public:
  virtual ~NoAdsButtonController() = default;
};

class NoAdsButtonControllerImpl : public NoAdsButtonController,
                                  public Initialization,
                                  public IDisposable,
                                  public Trackable {
 public:
  /// The animator's trigger that takes the button away.
  static constexpr char HideAnimation[] = "Hide";

  NoAdsButtonControllerImpl(Button& button, Animator& animator, IAPManager& iapManager,
                            QuillmarScreensManager& screensManager, SoundController& soundController,
                            AnalyticsManager& analyticsManager,
                            PurchaseProcessingScreen& purchaseProcessingScreen,
                            DorvaneAdsManager& dorvaneAdsManager, IBaseGameWrapper& gameWrapper);

  void Initialize() override;
  void Dispose() override;

 private:
  void ButtonClicked();
  void BoughtResult(bool result);
  void Show(bool onlyStartScreenShown);
  /// Shown while one of its variants is offered.
  bool IsOffered() const;

  Handle<Button> _button;
  Handle<Animator> _animator;
  Handle<IAPManager> _iapManager;
  Handle<QuillmarScreensManager> _screensManager;
  Handle<SoundController> _soundController;
  Handle<AnalyticsManager> _analyticsManager;
  Handle<PurchaseProcessingScreen> _purchaseProcessingScreen;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
  Handle<IBaseGameWrapper> _gameWrapper;
  bool _nowPurchased = false;
};

}  // namespace dorvane
