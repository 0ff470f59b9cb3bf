// The screen of a booth: it opens the blade offers or the case room, and ends the visit.
#pragma once

#include <vector>

#include "game/shop/product.h"

namespace dorvane {

class NativeShopDefaultButton;

/// How much larger than its own scale a blade is shown in a booth.
inline constexpr float BoothBladeSize = 130;

/// On the host's first child: the blades that are still for sale.
class NativeShopProductsInfo : public Component {
 public:
  void GetAvailableProducts();
  const std::vector<ProductPtr>& AvailableProducts() const { return _availableProducts; }

 private:
  void OnStart() override { GetAvailableProducts(); }

  std::vector<ProductPtr> _availableProducts;
};

class NativeShopMonoBehaviour : public Component {
 public:
  static constexpr char LastLevelShopPrefs[] = "LastSavedLevelWithShop";
  static constexpr int VisitReward = 1000;
  enum ShopType { BladeShop, CaseRoom };

  /// Only the first call counts.
  void OpenNativeShop(int targetShopType);
  /// Offers for an advert the blade that the button could not sell.
  void EnableNativeShopRewardWindow(const ProductPtr& currentProduct,
                                    NativeShopDefaultButton& nativeShopDefaultButton);

  void ButtonClicked();
  /// Says which booth comes next. With no blade left to sell, that is always the case room.
  void UpdateLastShopSegmentData(int currentShopSegment);
  void SetTargetDiamonds();
  void SendAnalyticsLevelFinish();

  std::vector<Handle<Object>> nativeShopScreens;
  Handle<Object> nativeShopRewardWindow;

 private:
  bool _nativeShopOpened = false;
};

}  // namespace dorvane
