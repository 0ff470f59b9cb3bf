/*
 * Decides which of the two win screens appears and hands it the diamond result. ChangerFailScreen
 * stores the decision in OnCreate, ahead of the chooser's OnStart, which reads it through the
 * presenter.
 */
#include "game/screens/choosing_final_screen.h"

#include "game/config/remote_config_factory.h"
#include "game/levels/map_builder.h"

namespace dorvane {
namespace {

constexpr int LevelsInMission = 7;

bool IsShowScreen(const MapBuilder& map, QuillmarConfig& config) {
  // With 7 levels to a mission, levels 6, 13 and 20 pass this test, and 7 does not.
  if (!config.LocationFinishedScreenEnabled()) return false;
  // With its VIP screen on, the crystal level is a bonus after the mission and not the end of it.
  if (config.VipScreenOptionIndex() != 0) return map.CurrentLevel() % LevelsInMission == LevelsInMission - 1;
  return map.isCrystalLevel();
}

}  // namespace

void ChoosingFinalScreenImpl::ActivateNeededFinalScreen() {
  Object& screen =
      _view->IsShowMissionComplete() ? _view->FinalScreenMissionComplete() : _view->FinalScreenStandard();
  // The screen is switched on before it gets the result. Only the diamonds are passed on, not the
  // stars.
  screen.SetActive(true).Require<IFinalScreen>().SetDiamondResult(_view->DiamondResult());
}

void ChangerFailScreen::OnCreate() {
  const Handle<Object> manager = FindObject("GameManager");
  const Handle<MapBuilder> map = manager ? manager->Get<MapBuilder>() : nullptr;
  if (!map) throw std::runtime_error("MapBuilder is null");
  const auto config = QuillmarRemoteConfigFactory::Create();
  if (!config) throw std::runtime_error("QuillmarConfig is null");
  Owner().Require<ChoosingFinalScreen>().SetIsShowMissionComplete(IsShowScreen(*map, *config));
}

}  // namespace dorvane
