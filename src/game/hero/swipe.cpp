#include "game/hero/swipe.h"

#include <climits>

#include "engine/storage/preferences.h"
#include "game/analytics/analytics_manager.h"
#include "game/hero/control.h"
#include "game/levels/game_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void SwipeMonoBehaviour::OnStart() { _control = RequireObject(mainCharacterName).Require<Control>(); }

void SwipeMonoBehaviour::OnPointerDown(const PointerEvent&) {
  _control->TouchScreen();
  if (std::exchange(_gameStarted, true)) return;
  ToolsFinder& tools = ToolsFinder::Find();
  tools.GetGameManager().GameState();
  tools.GetAnalyticsManager().LevelStarted(tools.GetGameWrapper().GetCurrentLevel());
  Preferences& preferences = Use<Preferences>();
  preferences.SetInt(CompletedLevelsPrefs,
                     preferences.GetIntWithin(CompletedLevelsPrefs, 0, INT_MAX - 1, 0) + 1);
}

void SwipeMonoBehaviour::OnDeselect() { _control->TouchScreenUp(); }

}  // namespace dorvane
