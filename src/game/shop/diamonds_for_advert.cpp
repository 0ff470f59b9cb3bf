/*
 * Runs a button that pays diamonds for a rewarded advert. While enabled it polls for an advert and
 * changes its look with the answer. A click asks for the advert, and RewardedShown then pays,
 * counts the claim and shows the next amount.
 */
#include "game/shop/diamonds_for_advert.h"

#include "game/shop/shop_tools.h"
#include "game/shop/shop_wrapper.h"

namespace dorvane {

void DiamondsForAdvert::OnEnable() {
  ClickOf(Owner()).Subscribe(*this, &DiamondsForAdvert::GetDiamondsButtonClicked);
  StartRoutine(shop::PollRewarded([this](bool isReady) { UpdateState(isReady); }));
  UpdateReward();
}

// Undoes OnEnable, so that enabling the button again does not leave two polls or two click
// subscriptions.
void DiamondsForAdvert::OnDisable() {
  StopAllRoutines();
  ClickOf(Owner()).UnsubscribeAll();
}

void DiamondsForAdvert::UpdateState(bool isReady) {
  Owner().Require<Button>().interactable = isReady;
  adsOnImage->SetActive(isReady);
  adsOffImage->SetActive(!isReady);
  textNumber->style.color = isReady ? textNumberActive : textNumberNotActive;
}

void DiamondsForAdvert::UpdateReward() {
  if (diamondsToGetController)
    diamondNumberToGet = LadderAmount(ShopWrapper::GetGetDiamondsButtonClicksNumber());
  textNumber->SetText(fmt::format("+{}", diamondNumberToGet));
}

void DiamondsForAdvert::GetDiamondsButtonClicked() {
  PlayClick();
  Owner().Require<Button>().interactable = false;
  Analytics().GetMoreCrystalsClicked();
  shop::Ads().ShowRewarded(Placement(), {*this, [this] { RewardedShown(); }});
}

void DiamondsForAdvert::RewardedShown() {
  Owner().Require<Button>().interactable = true;
  // Payment and report must precede UpdateReward, which overwrites diamondNumberToGet. On a ladder
  // of 50, 100 the first claim pays 50, and the label then reads +100.
  shop::ChangeBalance(diamondNumberToGet);
  Analytics().MoreCrystalsReceived(diamondNumberToGet);
  ShopWrapper::SetGetDiamondsButtonClicksNumber();
  UpdateReward();
  OnPaid();
}

}  // namespace dorvane
