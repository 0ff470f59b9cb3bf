#include "game/hero/swipe.h"

#include <climits>

#include "engine/storage/preferences.h"
#include "game/analytics/analytics_manager.h"
#include "game/hero/control.h"
#include "game/levels/game_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void SwipeMonoBehaviour::OnStart() { _control = RequireObject(mainCharacterName).Require<Control>(); }

void SwipeMonoBehaviour::OnPointerDown(const PointerEvent&) {
  if (_gameStarted) return _control->TouchScreen();
  // A pop-up shown in this frame is not drawn yet, but the touch is already its own: it must not start
  // the level beneath, which the pop-up would then put its start screen over when it closes.
  ToolsFinder& tools = ToolsFinder::Find();
  if (!tools.GetScreensManager().StartScreenStandsAlone()) return;
  _gameStarted = true;
  _control->TouchScreen();
  tools.GetGameManager().GameState();
  tools.GetAnalyticsManager().LevelStarted(tools.GetGameWrapper().GetCurrentLevel());
  Preferences& preferences = Use<Preferences>();
  preferences.SetInt(CompletedLevelsPrefs,
                     preferences.GetIntWithin(CompletedLevelsPrefs, 0, INT_MAX - 1, 0) + 1);
}

void SwipeMonoBehaviour::OnDeselect() { _control->TouchScreenUp(); }

}  // namespace dorvane
