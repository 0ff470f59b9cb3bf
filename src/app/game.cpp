/*
 * Fills one runtime with the platform's objects, then puts the services and the first scene on top
 * of them. The order of installation matters: the settings are loaded from the data folder, which
 * must be there already. Start is a separate step, so a host can change what was installed before
 * anything uses it.
 */
#include "app/game.h"

#include "content/scenes/scenes.h"
#include "engine/core/random.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "game/localization/localization.h"
#include "game/progress/base_game_wrapper.h"
#include "services/local_services.h"
#include "services/settings.h"

namespace dorvane {

using namespace engine;

Game::Game(Platform platform) {
  _runtime.Install<Random>(platform.seed);
  _runtime.Install<DataFolder>(platform.dataFolder, platform.fileOperations);
  _runtime.Install<Device>(std::move(platform.device));
  _runtime.Install<Preferences>(SavedKinds());
  _runtime.Install<Audio>(platform.audio);
  _runtime.Install<services::Settings>(services::Settings::Load(Use<DataFolder>()));
  _runtime.Install<Interface>();
  _runtime.Install<Pointer>();
}

// The body runs before the runtime member is destroyed, so the device can still be reached here.
Game::~Game() { Use<Device>().Quit(); }

void Game::Start() {
  const std::filesystem::path& assets = Use<Resources>().Folder();
  // Checked first, so that a missing folder is reported before any service or scene is set up.
  if (!std::filesystem::is_directory(assets)) {
    throw MissingAsset(fmt::format("The assets folder {} is missing", assets.string()));
  }
  LocalizationUtility::ShapeHanForSystemLanguage();
  services::InstallLocalServices(_runtime);
  content::RegisterScenes();
  Use<Scenes>().Load(content::LoadingSceneName);
}

Frame Game::Compose() const { return Use<Stage>().Compose(Interface::ScreenSize()); }

}  // namespace dorvane
