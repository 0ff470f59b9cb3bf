/*
 * Shared helpers through which the shops reach the catalogue, adverts, balance and sound setting.
 * They look the tools up again on each call and keep no state of their own.
 */
#include "game/shop/shop_tools.h"

#include "engine/audio/audio_player.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/rewards/reward_button.h"
#include "game/startup/tools_finder.h"

namespace dorvane::shop {

ProductsContainer& Catalogue() { return ToolsFinder::Find().GetProductsContainer(); }

AdsManager& Ads() { return ToolsFinder::Find().GetAdsManager(); }

// Ownership is looked up by group and id, while the active product is looked up by type and id.
bool IsOwned(const Product& product) { return Catalogue().IsProductAvailable(product.GroupId, product.Id); }

std::vector<ProductPtr> NotOwned(std::string Product::*field, std::string_view value) {
  // A copy of its own, so that erasing from it leaves the catalogue's list whole.
  std::vector<ProductPtr> products = Catalogue().Products();
  std::erase_if(products,
                [&](const ProductPtr& product) { return *product.*field != value || IsOwned(*product); });
  return products;
}

void GrantAndUse(const Product& product) {
  Catalogue().SetBoughtProduct(product.GroupId, product.Id, true);
  Catalogue().SetActiveProduct(product.TypeId, product.Id);
  // Raised last, so that listeners find the product already owned and active.
  product.SelectedEvent.Raise();
}

int Balance() { return ToolsFinder::Find().GetGameWrapper().GetCurrencyAmount(); }

void ChangeBalance(int delta) {
  // Receives the change and not a new total: a price of 500 arrives as -500.
  ToolsFinder::Find().GetGameWrapper().SetCurrencyAmount(delta);
  // The counter only shows the payment; with the screens put away there is none to count.
  if (const Handle<Object> counter = FindWithTag("GlobalDiamonds"))
    counter->Require<DynamicChangeableNumber>().SetDeltaNumber(0, 1, delta);
}

void PlayIfSoundIsOn(Object& player, const AudioClip& clip) {
  if (ToolsFinder::Find().GetGameWrapper().GetSoundSettings())
    player.Require<AudioPlayer>().PlayOneShot(clip);
}

// The callback is taken by value because the coroutine outlives the call, and a reference to a
// temporary would dangle after the first wait.
Routine PollRewarded(std::function<void(bool)> show) {
  while (true) {
    show(CanShowRewarded(Ads()));
    co_await Seconds(1);
  }
}

Routine PollRewardButton(const Handle<Button>& button) {
  using Factory = RewardButtonFactory;
  // Made at once, as this is no coroutine, and then copied into the callback, so the handle passed
  // by reference is not read after the return.
  const Factory::Wrapper look =
      Factory::CreateSingleRewardButton(*button, Factory::TextName, Factory::IconName, Factory::LoadingName);
  return PollRewarded([look](bool isReady) { look->Enable(isReady); });
}

}  // namespace dorvane::shop
