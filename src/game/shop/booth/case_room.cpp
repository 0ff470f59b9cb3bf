/*
 * Runs a visit to the case room. The free case pays from its ladder and takes away every free
 * button; when its opening clip ends, an event turns on the advert buttons of the cases still
 * shut. Each advert click then looks at the room's count to choose between a ladder prize and the
 * best prize. An opening draws its amount before paying it, and the crystal text reads that amount
 * later.
 */
#include "game/shop/booth/case_room.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "game/shop/booth/native_shop.h"
#include "game/shop/booth/native_shop_trigger.h"
#include "game/shop/cost_ladders.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

using Case = NativeShopRewardProductState;

// The free case raises the room's count to 1 and the first advert case to 2, so the next advert
// click finds 2 and gets the best prize, whichever case it is on.
constexpr int CasesBeforeTheBest = 2;
constexpr float PrizeDelay = 1;
constexpr char Placement[] = "dj_ruxo";

/// Raises a lifetime count of cases, and returns what it was.
int CountOneMore(const char* key) {
  // The upper limit is one below the largest int, so that adding 1 cannot overflow.
  const int count = Use<Preferences>().GetIntWithin(key, 0, std::numeric_limits<int>::max() - 1, 0);
  Use<Preferences>().SetInt(key, count + 1);
  return count;
}

int Climb(const Object& ladder, const char* countKey) {
  // The ladder is given the count before this case, so the first case ever opened asks for step 0.
  return ladder.Require<IDiamondsToGet>().DiamondsToGet(CountOneMore(countKey));
}

}  // namespace

void NativeShopRewardProductTitle::OnStart() {
  const std::vector<ProductPtr> availableProducts =
      shop::NotOwned(&Product::TypeId, ProductsContainer::BladesId);
  // The crystals stand in for the blade when none is left to win, and the product then stays null.
  crystalsCase->SetActive(availableProducts.empty());
  if (availableProducts.empty()) return;
  _currentProduct = Use<Random>().Pick(availableProducts);
  PlaceProductModel(*_currentProduct, *spawnProductModelPoint, BoothBladeSize, BladeLift);
}

void NativeShopRewardProductTitle::SetBoughtProduct() {
  // This needs a drawn blade, as do the next method and InvokeProductEvent. OpenBestPrize checks
  // for one before calling them.
  shop::Catalogue().SetBoughtProduct(_currentProduct->GroupId, _currentProduct->Id, true);
}

void NativeShopRewardProductTitle::SetActiveProduct() {
  shop::Catalogue().SetActiveProduct(_currentProduct->TypeId, _currentProduct->Id);
}

void NativeShopRewardProductsInfo::DisableAllFreeButtons() {
  for (const auto& item : Owner().GetAllInChildren<Case>()) item->DisableFreeButton();
}

void NativeShopRewardProductsInfo::EnableRewardButtons() {
  for (const auto& item : Owner().GetAllInChildren<Case>()) {
    // Cases already opened lose their button here, so only shut ones can offer an advert.
    item->IsShut() ? item->EnableRewardButton() : item->RemoveRewardButton();
  }
}

void Case::OpenForFree() {
  DisableAllFreeButtons();
  // The amount must be drawn first: the payment, the analytics and the text all read it.
  UpdateNumberReceivedCrystals();
  GiveOutCrystals();
  StartOpenCaseAnimation();
  EnableCrystalsImage();
  CreateStarsParticleEffect();
  SendAnalyticsCrystalFreeCase();
  ++Room().totalCountReceivedProducts;
}

void Case::OpenForAdvert() {
  UpdateNumberReceivedCrystals2();
  GiveOutCrystals();
  StartOpenCaseAnimation();
  EnableCrystalsImage();
  RemoveRewardButton();
  CreateStarsParticleEffect();
  ++Room().totalCountReceivedProducts;
}

void Case::OpenBestPrize() {
  NativeShopRewardProductTitle& title = *nativeShopRewardProductTitle;
  // Only this branch touches the blade. The other pays the fixed diamonds, so a player who owns
  // every blade still gets a prize.
  if (title.ValidateCurrentProduct()) {
    StartOpenCaseAnimation();
    EnableBestPrizeIcon();
    SendAnalyticsNewItemAppliedEvent();
    BeginPurchaseEffects();
    title.SetBoughtProduct();
    title.SetActiveProduct();
    title.InvokeProductEvent();
  } else {
    UpdateNumberReceivedCrystals3();
    GiveOutCrystals();
    StartOpenCaseAnimation();
    EnableCrystalsImage();
  }
  RemoveRewardButton();
  CreateStarsParticleEffect();
  PlayProductSound();
}

void Case::UpdateNumberReceivedCrystals() {
  _diamondNumberToGet = Climb(*diamondsToGetController1, TotalPrizesReceived);
}

void Case::UpdateNumberReceivedCrystals2() {
  _diamondNumberToGet = Climb(*diamondsToGetController2, TotalPrizesReceived2);
}

void Case::UpdateNumberReceivedCrystals3() {
  // The fixed prize ignores the ladder but still counts as a step on it. A count of 4 becomes 5,
  // and the next advert case climbs from there.
  CountOneMore(TotalPrizesReceived2);
  _diamondNumberToGet = fixedRewardCrystals;
}

void Case::GiveOutCrystals() { shop::ChangeBalance(_diamondNumberToGet); }

/// From here on the case is open, and no button of it pays again.
void Case::StartOpenCaseAnimation() {
  _isShut = false;
  currentCaseModel->Require<Animator>().SetTrigger(OpenCaseTrigger);
}

void Case::ShowLater(const Handle<Object>& prize) {
  // The handle is copied into the callback, which runs after this method has returned.
  After(Seconds(PrizeDelay), [prize] { prize->SetActive(true); });
}

void Case::PlayProductSound() { shop::PlayIfSoundIsOn(Room().Owner(), productBoughtSound); }

void Case::BeginPurchaseEffects() { BoothPortal::Play(); }

void Case::SendAnalyticsCrystalFreeCase() {
  Analytics().UnlockClicked(std::to_string(_diamondNumberToGet), 0, "free");
}

void Case::SendAnalyticsCrystalRewardCase() {
  Analytics().UnlockClicked(std::to_string(_diamondNumberToGet), 0, "reward");
}

void Case::SendAnalyticsItemRewardCase() {
  Analytics().UnlockClicked(nativeShopRewardProductTitle->CurrentProduct()->Name, 0, "reward");
}

void Case::SendAnalyticsNewItemAppliedEvent() {
  Analytics().NewItemApplied(SaturatingAdd(SavedLevel(0), 1),
                             nativeShopRewardProductTitle->CurrentProduct()->Name);
}

// Called when the clip ends, so no advert button appears while the free case is still opening.
void Case::UpdateProductState() { Room().EnableRewardButtons(); }

void Case::UpdateProductPosition() {
  currentCaseGameObject->Require<Animator>().SetTrigger(UpdateCasePositionTrigger);
}

void NativeShopRewardOpenCase::OnEnable() { StartRoutine(shop::PollRewardButton(Owner().Require<Button>())); }

void NativeShopRewardOpenCase::GetTargetProduct() {
  Case& item = Owner().Parent()->Require<Case>();
  const bool isBest = item.Room().totalCountReceivedProducts == CasesBeforeTheBest;
  // The item report reads the blade's name, so it is chosen only when there is a blade.
  const bool isBlade = isBest && item.nativeShopRewardProductTitle->ValidateCurrentProduct();
  isBlade ? item.SendAnalyticsItemRewardCase() : item.SendAnalyticsCrystalRewardCase();
  // The kind of prize is settled at the click, before the advert starts, and the callback does not
  // look at the count again.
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
  // The blade is used without a check, so this object may start only in a room that has drawn one.
  const Product& blade = *Owner().GetInParents<Case>()->nativeShopRewardProductTitle->CurrentProduct();
  PlaceProductModel(blade, Owner(), BoothBladeSize, BladeLift);
}

void NativeShopRewardCrystalsText::OnStart() {
  // The amount is read once, at the start, so it has to be drawn before this text first appears.
  Owner().Require<Label>().SetText(
      TextExtensions::AddSpaceDelimiter(Owner().GetInParents<Case>()->DiamondNumberToGet()));
}

}  // namespace dorvane
