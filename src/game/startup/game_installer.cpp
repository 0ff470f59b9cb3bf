#include "game/startup/game_installer.h"

#include "game/ads/dorvane_ads_manager.h"
#include "game/levels/game_manager.h"
#include "game/levels/map_builder.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"
#include "game/utilities/game_object_rotator.h"

namespace dorvane {

void GameInstaller::OnStart() {
  Build();
  for (Initialization* object : _initializations) object->Initialize();
  IBaseGameWrapper& gameWrapper = toolsFinder->GetGameWrapper();
  if (gameWrapper.IsFirstLaunch()) gameWrapper.SetFirstLaunch();
}

void GameInstaller::Build() {
  auto& rotator = Make<GameObjectRotatorImpl>();

  Add(rotator);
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
