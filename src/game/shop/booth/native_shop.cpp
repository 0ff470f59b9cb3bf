/*
 * Switches on the screen of the booth that was reached, and has methods for the end of the visit:
 * they save which booth comes next, pass the reward to the final screen and report the level. The
 * unsold blades are listed by a separate component on the first child, and
 * UpdateLastShopSegmentData refreshes that list before relying on it.
 */
#include "game/shop/booth/native_shop.h"

#include "engine/storage/preferences.h"
#include "game/screens/result_stars.h"
#include "game/shop/booth/blade_offer_window.h"
#include "game/shop/shop_tools.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {

void NativeShopProductsInfo::GetAvailableProducts() {
  _availableProducts = shop::NotOwned(&Product::TypeId, ProductsContainer::BladesId);
}

void NativeShopMonoBehaviour::OpenNativeShop(int targetShopType) {
  if (_nativeShopOpened) return;
  // An index outside the list throws here, before a screen or the flag has changed.
  nativeShopScreens.at(targetShopType)->SetActive(true);
  if (targetShopType == CaseRoom) {
    Analytics().NativeChestRoomOpened(SavedLevel(0));
  } else if (targetShopType == BladeShop) {
    Analytics().NativeShopOpened(SavedLevel(0));
  } else {
    UtilsDorvane::LogAndCrash(
        fmt::format("Invalid index. It must not go beyond the array : {} screens", nativeShopScreens.size()));
  }
  _nativeShopOpened = true;
}

void NativeShopMonoBehaviour::EnableNativeShopRewardWindow(const ProductPtr& currentProduct,
                                                           NativeShopDefaultButton& nativeShopDefaultButton) {
  nativeShopRewardWindow->SetActive(true).Require<NativeShopRewardProductWindow>().InitialCurrentProductInfo(
      currentProduct, nativeShopDefaultButton);
}

void NativeShopMonoBehaviour::ButtonClicked() { PlayClick(); }

void NativeShopMonoBehaviour::UpdateLastShopSegmentData(int currentShopSegment) {
  auto& forSale = Owner().Child(0).Require<NativeShopProductsInfo>();
  // The list dates from the child's start or the last refresh, and blades may have been bought
  // since.
  forSale.GetAvailableProducts();
  Use<Preferences>().SetInt(LastLevelShopPrefs, SavedLevel(0));
  // An empty list stores CaseRoom, 1, even when currentShopSegment is BladeShop, 0.
  Use<Preferences>().SetInt("LastShopSegment",
                            forSale.AvailableProducts().empty() ? CaseRoom : currentShopSegment);
}

void NativeShopMonoBehaviour::SetTargetDiamonds() {
  Owner().Parent()->Require<QuillmarScreensManager>().SetDiamondsToFinalScreen(VisitReward);
}

void NativeShopMonoBehaviour::SendAnalyticsLevelFinish() {
  Analytics().LevelFinished(SavedLevel(0), ResultStarsWrapper::GetResultLevelStars(), std::nullopt);
}

}  // namespace dorvane
