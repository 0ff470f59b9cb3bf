#include "game/shop/booth/case_room.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/shop/booth/native_shop.h"
#include "game/shop/booth/native_shop_trigger.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"

namespace dorvane {
namespace {

using Case = NativeShopRewardProductState;

constexpr int CasesBeforeTheBest = 2;
constexpr float PrizeDelay = 1;
constexpr char Placement[] = "dj_ruxo";

/// Raises a lifetime count of cases, and returns what it was.
int CountOneMore(const char* key) {
  const int count = Use<Preferences>().GetIntWithin(key, 0, std::numeric_limits<int>::max() - 1, 0);
  Use<Preferences>().SetInt(key, count + 1);
  return count;
}

int Climb(const Object& ladder, const char* countKey) {
  return ladder.Require<IDiamondsToGet>().DiamondsToGet(CountOneMore(countKey));
}

}  // namespace

void NativeShopRewardProductTitle::OnStart() {
  const std::vector<ProductPtr> availableProducts =
      shop::NotOwned(&Product::TypeId, ProductsContainer::BladesId);
  crystalsCase->SetActive(availableProducts.empty());
  if (availableProducts.empty()) return;
  _currentProduct = Use<Random>().Pick(availableProducts);
  PlaceProductModel(*_currentProduct, *spawnProductModelPoint, BoothBladeSize, BladeLift);
}

void NativeShopRewardProductsInfo::DisableAllFreeButtons() {
  for (const auto& item : Owner().GetAllInChildren<Case>()) item->freeButton->SetActive(false);
}

void NativeShopRewardProductsInfo::EnableRewardButtons() {
  for (const auto& item : Owner().GetAllInChildren<Case>()) item->rewardButton->SetActive(item->IsShut());
}

void Case::OpenForFree() {
  Room().DisableAllFreeButtons();
  GiveOutCrystals(Climb(*diamondsToGetController1, TotalPrizesReceived));
  Analytics().UnlockClicked(std::to_string(_diamondNumberToGet), 0, "free");
  ++Room().totalCountReceivedProducts;
}

void Case::OpenForAdvert() {
  GiveOutCrystals(Climb(*diamondsToGetController2, TotalPrizesReceived2));
  ++Room().totalCountReceivedProducts;
}

void Case::OpenBestPrize() {
  if (const ProductPtr& blade = nativeShopRewardProductTitle->CurrentProduct()) {
    Open(bestPrizeIcon);
    Analytics().NewItemApplied(SaturatingAdd(SavedLevel(0), 1), blade->Name);
    BoothPortal::Play();
    shop::GrantAndUse(*blade);
  } else {
    CountOneMore(TotalPrizesReceived2);
    GiveOutCrystals(fixedRewardCrystals);
  }
  shop::PlayIfSoundIsOn(Room().Owner(), productBoughtSound);
}

void Case::GiveOutCrystals(int amount) {
  _diamondNumberToGet = amount;
  shop::ChangeBalance(amount);
  Open(crystalsImage);
}

void Case::Open(const Handle<Object>& prize) {
  _isShut = false;
  rewardButton->SetActive(false);
  currentCaseModel->Require<Animator>().SetTrigger(OpenCaseTrigger);
  After(Seconds(PrizeDelay), [prize] { prize->SetActive(true); });
  CreateStarsParticleEffect();
}

void Case::UpdateProductState() { Room().EnableRewardButtons(); }

void Case::UpdateProductPosition() {
  currentCaseGameObject->Require<Animator>().SetTrigger(UpdateCasePositionTrigger);
}

void NativeShopRewardOpenCase::OnEnable() { StartRoutine(shop::PollRewardButton(Owner().Require<Button>())); }

void NativeShopRewardOpenCase::GetTargetProduct() {
  Case& item = Owner().Parent()->Require<Case>();
  const bool isBest = item.Room().totalCountReceivedProducts == CasesBeforeTheBest;
  const ProductPtr& blade = item.nativeShopRewardProductTitle->CurrentProduct();
  Analytics().UnlockClicked(isBest && blade ? blade->Name : std::to_string(item.DiamondNumberToGet()), 0,
                            "reward");
  if (isBest) {
    shop::Ads().ShowRewarded(Placement, {item, [&item] { item.OpenBestPrize(); }});
  } else {
    shop::Ads().ShowRewardedReverse(Placement, {item, [&item] { item.OpenForAdvert(); }});
  }
}

void NativeShopRewardAnimationEvents::CaseOpenFinalEvent() {
  nativeShopRewardProductState->UpdateProductState();
  nativeShopRewardProductState->EnableCheckMark();
}

void NativeShopRewardProductObject::OnStart() {
  const Product& blade = *Owner().GetInParents<Case>()->nativeShopRewardProductTitle->CurrentProduct();
  PlaceProductModel(blade, Owner(), BoothBladeSize, BladeLift);
}

void NativeShopRewardCrystalsText::OnStart() {
  Owner().Require<Label>().SetText(std::to_string(Owner().GetInParents<Case>()->DiamondNumberToGet()));
}

}  // namespace dorvane
