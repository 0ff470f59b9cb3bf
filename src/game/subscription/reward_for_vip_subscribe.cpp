/*
 * Grants the subscriber's products and takes them back. The component keeps the "IsSubscribed"
 * flag and passes the work to its presenter, which reaches the catalogue back through the
 * component. Ownership before the grant travels through preferences as two strings, one for each
 * id range, written by GetCurrentState() and read by ApplyState().
 */
#include "game/subscription/reward_for_vip_subscribe.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/shop/products_container.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {
void RewardForVipSubscribePresenterImpl::GetReward(bool record) {
  // The record has to be made before OpenProducts() runs, after which each id would read as owned.
  if (record) {
    Use<Preferences>().SetString(CurrentStateBlades, GetCurrentState(MinIDForBlades, MaxIDForBlades));
    Use<Preferences>().SetString(CurrentStateExclusives,
                                 GetCurrentState(MinIDForBExclusives, MaxIDForBExclusives));
  }
  OpenProducts(MinIDForBlades, MaxIDForBlades);
  OpenProducts(MinIDForBExclusives, MaxIDForBExclusives);
}

void RewardForVipSubscribePresenterImpl::ReturnReward() {
  ApplyState(MinIDForBlades, MaxIDForBlades, Use<Preferences>().GetString(CurrentStateBlades));
  ApplyState(MinIDForBExclusives, MaxIDForBExclusives, Use<Preferences>().GetString(CurrentStateExclusives));
}

size_t RewardForVipSubscribePresenterImpl::GetProductId(int id) const {
  const std::vector<ProductPtr>& products = _view.Products().Products();
  // Walking from the end makes the last of several equal ids win. The test comes before the
  // decrement, so an empty list gives no pass and the unsigned index is never used after wrapping.
  for (size_t at = products.size(); at-- > 0;) {
    if (products[at]->Id == id) return at;
  }
  return 0;
}

const ProductPtr& RewardForVipSubscribePresenterImpl::ProductAt(int id) const {
  const std::vector<ProductPtr>& products = _view.Products().Products();
  // GetProductId() answers 0 even for an empty list, and that index would be out of bounds.
  if (products.empty()) UtilsDorvane::LogAndCrash("The catalogue holds no products.");
  return products[GetProductId(id)];
}

std::string RewardForVipSubscribePresenterImpl::GetCurrentState(int minId, int maxId) const {
  ProductsContainer& products = _view.Products();
  std::string state;
  for (int id = minId; id <= maxId; ++id) {
    state += products.IsProductAvailable(ProductAt(id)->GroupId, id) ? '1' : '0';
  }
  return state;
}

void RewardForVipSubscribePresenterImpl::OpenProducts(int minId, int maxId) {
  ProductsContainer& products = _view.Products();
  for (int id = minId; id <= maxId; ++id) products.SetBoughtProduct(ProductAt(id)->GroupId, id, true);
}

bool RewardForVipSubscribePresenterImpl::IsRecord(int minId, int maxId, const std::string& state) {
  // For 500 to 514 the length must be 514 - 500 + 1 = 15; 14 characters, or a "2" among them, make
  // it no record.
  return state.size() == static_cast<size_t>(maxId - minId + 1) &&
         state.find_first_not_of("01") == std::string::npos;
}

void RewardForVipSubscribePresenterImpl::ApplyState(int minId, int maxId, const std::string& state) {
  // A save from before the subscription, or a damaged one, does not say what was owned: take nothing.
  if (!IsRecord(minId, maxId, state)) {
    LogWarning("No record of what ids {} to {} were before the subscription; they are left as they are",
               minId, maxId);
    return;
  }
  ProductsContainer& products = _view.Products();
  for (int id = minId, index = 0; id <= maxId; ++id, ++index) {
    const ProductPtr product = ProductAt(id);
    // `index` moves in step with `id`: in the blades' range, id 503 reads state[3].
    const bool owned = state[index] == '1';
    if (owned) {
      products.SetActiveProduct(product->TypeId, id);
    } else if (products.IsProductActive(product->TypeId, id)) {
      // Taken back, so no longer worn either.
      products.SetInactiveProduct(product->TypeId, id);
    }
    products.SetBoughtProduct(product->GroupId, id, owned);
  }
}

ProductsContainer& RewardForVipSubscribeMono::Products() {
  if (!_products) _products = RequireWithTag(ProductContainerTag).Require<ProductsContainer>();
  return *_products;
}

void RewardForVipSubscribeMono::GetReward() {
  // Read before the flag is set below; afterwards it would always be false and no record would be
  // made.
  const bool record = !IsGranted();
  Use<Preferences>().SetInt(IsSubscribed, 1);
  Presenter().GetReward(record);
}

void RewardForVipSubscribeMono::ReturnReward() {
  Presenter().ReturnReward();
  // Cleared last, so an exception while products go back leaves the grant marked as in force.
  Use<Preferences>().SetInt(IsSubscribed, 0);
}

bool RewardForVipSubscribeMono::IsGranted() const { return Use<Preferences>().GetInt(IsSubscribed, 0) == 1; }

RewardForVipSubscribePresenter& RewardForVipSubscribeMono::Presenter() {
  // The presenter keeps a reference to this component, which owns it and so outlives it.
  if (!_presenter) _presenter = std::make_unique<RewardForVipSubscribePresenterImpl>(*this);
  return *_presenter;
}

}  // namespace dorvane
