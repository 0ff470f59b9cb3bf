/*
 * Ties a panel to a mission of the current day and settles which prize it offers. Refresh picks
 * the mission by panel number, chooses the prize, records it and passes both to the progress part.
 * A claim then marks the mission, grants that prize and tells the presenter.
 */
#include "game/missions/mission_panel.h"

#include "game/missions/daily_mission_screen.h"
#include "game/missions/mission_widgets.h"
#include "game/rewards/product_prize.h"
#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

/// The catalogue's first when there is none.
ProductPtr ProductWithId(const ProductsContainer& catalogue, int id) {
  // The catalogue must hold at least one product, since front() serves for an unknown id.
  const auto& products = catalogue.Products();
  const auto found = std::ranges::find(products, id, &Product::Id);
  return found == products.end() ? products.front() : *found;
}

}  // namespace

void MissionPanel::StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) {
  _progress = Owner().GetInChildren<IMissionPanelProgress>();
  if (!_progress) throw std::runtime_error("IMissionPanelProgress not found");
  _presenter = presenter;
  _panelNumber = panelNumber;
  _missionTask = Owner().GetInChildren<Label>();
  Refresh();
  AddedListeners();
}

void MissionPanel::Refresh() {
  // OnEnable can come before StartMissionPanel has supplied the presenter.
  if (!_presenter) return;
  IMissionsContainer& store = _presenter->MissionsContainer();
  MissionsForDay& day = store.Today();
  _currentMission =
      _panelNumber == GrandPrizeNumber ? static_cast<IMission&>(day) : day.missionsList.at(_panelNumber);
  _reward = ChoosePrize();
  _currentMission->NewPrizeProduct(*_reward);
  // Saved at once, because a swap is drawn at random and would otherwise be drawn anew at the next
  // refresh.
  store.SaveMissionData();
  _missionTask->SetText(_presenter->L10N().GetL10NMissionName(_currentMission->CurrencyId()));
  _progress->StartProgressPanel(*_currentMission, _reward);
}

ProductPtr MissionPanel::ChoosePrize() const {
  ProductPtr planned = ProductWithId(_presenter->Container(), _currentMission->ProductId());
  // A taken mission keeps its prize: the player may well own it by then, and a swap would show
  // something other than what was received.
  if (!shop::IsOwned(*planned) || planned->Id == GetIdPrize() || _currentMission->IsTaken()) return planned;
  const ProductPtr other = RandomUnownedProduct(_currentMission->GroupId());
  return other ? other : ProductWithId(_presenter->Container(), GetIdPrize());
}

void MissionPanel::SetPrizeReceived() {
  _currentMission->IsTakenPrize();
  shop::GrantAndUse(*_reward);
}

void MissionPanel::AddedListeners() {
  // Claiming and skipping for an advert end in the same handler.
  for (Event<>* claim : {&_progress->TakePrizeButton().clicked, &_progress->OnGetPrizeRewardOpened}) {
    claim->Subscribe(*this, [this] {
      SetPrizeReceived();
      _presenter->RewardButtonPressed();
    });
  }
}

void MissionPanelPrize::AddedListeners() {
  // Calls MainRewardButtonPressed, since RewardButtonPressed would report to the day as if another
  // mission had been claimed.
  _progress->TakePrizeButton().clicked.Subscribe(*this, [this] {
    SetPrizeReceived();
    _presenter->MainRewardButtonPressed();
  });
}

}  // namespace dorvane
