#include "game/startup/game_installer.h"

#include "game/ads/ads_manager.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/levels/game_manager.h"
#include "game/levels/map_builder.h"
#include "game/purchases/iap_manager.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/subscription/vip_subscription_events_controller.h"
#include "game/utilities/game_object_rotator.h"
#include "game/utilities/waiting_view.h"

namespace dorvane {

void GameInstaller::OnStart() {
  Build();
  for (Initialization* object : _initializations) object->Initialize();
  IBaseGameWrapper& gameWrapper = toolsFinder->GetGameWrapper();
  if (gameWrapper.IsFirstLaunch()) gameWrapper.SetFirstLaunch();
}

void GameInstaller::Build() {
  QuillmarScreensManager& screensManager = toolsFinder->GetScreensManager();
  auto& rotator = Make<GameObjectRotatorImpl>();
  auto& vipSubscriptionScreen =
      screensManager.Owner().Child(QuillmarScreensName::VipSubscription).Require<ShowVipSubPopUp>();
  const VipSubscriptionEventsControllerFactory vipFactory(
      toolsFinder->GetIAPManager(), toolsFinder->GetGameWrapper(), vipSubscriptionScreen, screensManager,
      toolsFinder->GetWaitingView(), toolsFinder->GetDorvaneAdsManager(), toolsFinder->GetAdsManager());
  auto& vipController = Keep(vipFactory.Create());

  Add(rotator);
  Add(vipController);
  Add(toolsFinder->GetScreensManager());
  Add(toolsFinder->GetDorvaneAdsManager());
  Add(toolsFinder->GetMapBuilder());
  Add(toolsFinder->GetGameManager());
}

void GameInstaller::OnFrame() {
  for (Updatable* object : _updatables) object->Update();
}

void GameInstaller::OnDisable() {
  for (IDisposable* object : _disposables) object->Dispose();
}

}  // namespace dorvane
