/*
 * Draws a blade for each panel and carries out its sale. The buy button takes diamonds, or opens
 * the advert window when there are too few; the advert button pays out in its callback. Both paths
 * go through the panel's HandOver and then Celebrate, so the grant and the closing of the offer
 * stay in one place.
 */
#include "game/shop/booth/blade_offers.h"

#include "engine/audio/audio_player.h"
#include "game/config/remote_config_factory.h"
#include "game/shop/booth/native_shop.h"
#include "game/shop/booth/native_shop_trigger.h"
#include "game/shop/product_showcase.h"
#include "game/shop/shop_tools.h"
#include "game/utilities/small_helpers.h"

namespace dorvane {
namespace {

void PlayBoughtSound(NativeShopProductPreView& panel) {
  // The clip belongs to the panel, but the audio player is on the screen, its parent.
  shop::PlayIfSoundIsOn(*panel.Owner().Parent(), panel.productBoughtSound);
}

}  // namespace

void NativeShopDefaultState::DisableAllGreenFrames() {
  for (const Handle<Object>& frame : greenFrames) frame->SetActive(false);
}

void NativeShopDefaultState::UpdateButtonStatus() {
  for (const auto& button : nativeShopButtons) button->SetButtonStatus();
}

void NativeShopProductPreView::OnStart() {
  const std::vector<ProductPtr> availableProducts = shop::NotOwned(&Product::GroupId, targetGroupId);
  if (availableProducts.empty()) {
    completedGroupMark->SetActive(true);
    // No blade is drawn here, so the pointer stays null. Hiding the buttons keeps their handlers
    // from using it.
    CloseOffer();
    return;
  }
  _currentProduct = Use<Random>().Pick(availableProducts);
  PlaceProductModel(*_currentProduct, *spawnProductModelPoint, BoothBladeSize, BladeLift);
}

void NativeShopProductPreView::CloseOffer() {
  for (const Handle<Object>& button : unlockProductButtons) button->SetActive(false);
}

void NativeShopProductPreView::HandOver() {
  shop::GrantAndUse(*_currentProduct);
  // With the buttons gone, the same blade cannot be bought a second time.
  CloseOffer();
}

void NativeShopProductPreView::Celebrate() {
  Object& screen = *Owner().Parent();
  // The frames of all panels go off before this one's goes on, so the frame of the blade used
  // before does not stay lit.
  screen.Require<NativeShopDefaultState>().DisableAllGreenFrames();
  greenFrame->SetActive(true);
  BoothPortal::Play();
}

void NativeShopProductPreView::EnableNativeShopRewardWindow(NativeShopDefaultButton& button) {
  Owner().GetInParents<NativeShopMonoBehaviour>()->EnableNativeShopRewardWindow(_currentProduct, button);
}

void NativeShopDefaultButton::OnStart() {
  // The price must be read before the status is set, as a cost still at 0 would look affordable.
  _currentProductCost = shop::Catalogue().GetCost(Panel().targetGroupId);
  SetButtonStatus();
  costText->SetText(TextExtensions::AddSpaceDelimiter(_currentProductCost));
}

void NativeShopDefaultButton::SetButtonStatus() {
  // With the pop-up on, the button is left clickable, so that a player with too few diamonds can
  // reach the advert offer in GetTargetProduct.
  if (QuillmarRemoteConfigFactory::Create()->NativeShopPopUpEnabled() != 0) return;
  Owner().Require<Button>().interactable = shop::Balance() >= _currentProductCost;
}

void NativeShopDefaultButton::GetTargetProduct() {
  NativeShopProductPreView& panel = Panel();
  // An exact balance is enough: 300 diamonds buy a blade at 300 and leave 0.
  if (shop::Balance() < _currentProductCost) {
    Analytics().NativeShopPopUpShown(SavedLevel());
    panel.EnableNativeShopRewardWindow(*this);
    return;
  }
  panel.HandOver();
  shop::ChangeBalance(-_currentProductCost);
  EnableCompletedMark();
  panel.Celebrate();
  PlayProductSound();
  const std::string& item = panel.CurrentProduct()->Name;
  Analytics().UnlockClicked(item, _currentProductCost, "crystal");
  Analytics().NewItemApplied(SaturatingAdd(SavedLevel(0), 1), item);
  // The balance has dropped, so other panels may now cost too much. With 500 diamonds, buying at
  // 300 leaves 200 and greys another button at 300.
  Owner().GetInParents<NativeShopDefaultState>()->UpdateButtonStatus();
}

void NativeShopDefaultButton::EnableCompletedMark() { Panel().completedMark->SetActive(true); }

void NativeShopDefaultButton::PlayProductSound() { PlayBoughtSound(Panel()); }

void NativeShopRewardButton::PlayProductSound() {
  PlayBoughtSound(Owner().Parent()->Require<NativeShopProductPreView>());
}

void NativeShopRewardButton::OnEnable() { StartRoutine(shop::PollRewardButton(Owner().Require<Button>())); }

void NativeShopRewardButton::GetTargetProduct() {
  auto& panel = Owner().Parent()->Require<NativeShopProductPreView>();
  // This is sent at the click, before the advert, whereas the buy button reports only after a
  // purchase.
  Analytics().UnlockClicked(panel.CurrentProduct()->Name, 0, "reward");
  shop::Ads().ShowRewarded("shop_ruxo", {panel, [this, &panel] {
                                           Analytics().NewItemApplied(SaturatingAdd(SavedLevel(0), 1),
                                                                      panel.CurrentProduct()->Name);
                                           panel.HandOver();
                                           panel.completedMark->SetActive(true);
                                           panel.Celebrate();
                                           PlayProductSound();
                                         }});
}

}  // namespace dorvane
