/*
 * Plays the offers of a launch from the pop-up to the purchase and on into later launches. A test
 * starts at a level, goes through the bundle, which comes before the special offer, answers the
 * store's dialog, and then reads ownership, the diamonds and the start screen. Most tests relaunch
 * on the same data folder, because a purchase must last, must be granted even when the store
 * answers late, and must be paid or reported once only. The store's mode is set by command, and
 * that command has to be given again after a relaunch that needs it.
 */
#include <regex>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/offers/no_ads_bundle.h"
#include "game/purchases/iap_manager.h"
#include "game/shop/products_container.h"
#include "support/screens_test.h"

namespace dorvane {
namespace {

// The screens show this with a space between the thousands, as "100 000".
constexpr int OfferDiamonds = 100000;

class OffersTest : public ScreensTest {
 protected:
  static bool Owns(IAPProduct product) { return FindComponent<IAPManager>()->IsPurchased(product); }
  static bool OwnsSkin(int id) {
    return FindComponent<ProductsContainer>()->IsProductAvailable("store-skin", id) ||
           FindComponent<ProductsContainer>()->IsProductActive(ProductsContainer::SkinId, id);
  }
  // Waits for the way back first and only then checks that both cards are gone, since a card may
  // still be closing when this is called.
  void ExpectStartScreenAlone() {
    WaitUntil([] { return Manager().OnlyStartScreenActive(); });
    WaitUntilShown("StartScreen/Text_Level");
    EXPECT_FALSE(IsShown("BundleCard/Card"));
    EXPECT_FALSE(IsShown("OfferCard/Card"));
  }
};

TEST_F(OffersTest, TheBundleComesFirstThenTheOfferAndBothLeadBackToThePlayableStart) {
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  EXPECT_FALSE(IsShown("OfferCard/Card"));
  EXPECT_EQ(TextOf("BundleCard/Card/Text_CurrentPrice"), "3.99 USD");
  // The old price is worked out from the current one: twice 3.99 is 7.98 here, and three times
  // 5.99 is 17.97 for the offer below.
  EXPECT_EQ(TextOf("BundleCard/Card/Text_OldPrice"), "7.98 USD");
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  EXPECT_FALSE(IsShown("StartScreen/Text_Level")) << "the start screen waits for the offer";
  EXPECT_FALSE(RequireObject("OfferCard").Child("Sale").IsActive()) << "level 5 has the full price";
  EXPECT_EQ(TextOf("OfferCard/Card/Text_CurrentPrice"), "5.99 USD");
  EXPECT_EQ(TextOf("OfferCard/Card/Text_OldPrice"), "17.97 USD");
  EXPECT_EQ(TextOf("Text_Reward"), "100 000");
  TapWhenReady("Button_OfferClose");
  ExpectStartScreenAlone();

  // A short touch starts the level, which proves that no closed pop-up still catches the input.
  Hold(0.02);
  WaitUntilShown("Button_Pause");
  EXPECT_TRUE(IsShown("LevelText/Text_Level")) << "the bundle gave the level text back";
}

TEST_F(OffersTest, TheBundlesSkinFacesThePlayerAndTurnsOnlyALittle) {
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  const Object& skin = *FindComponent<NoAdsBundleHolderMono>()->SkinParent().Children().front();
  // Every later sample is measured against this first rotation, not against the sample before it.
  const Quat front = skin.Rotation();
  float widest = 0;
  for (int sample = 0; sample < 80; ++sample) {
    Wait(0.1);
    // The inverse of the first rotation times the present one is the turn between them, and its
    // angle comes in radians. The widest of 80 samples over 8 s is kept.
    widest = std::max(widest, glm::degrees(glm::angle(glm::inverse(front) * skin.Rotation())));
  }
  EXPECT_LT(widest, 40) << "its back is never shown";
  EXPECT_GT(widest, 10) << "but it is alive";
}

// A cancel is tried on the sale below.
TEST_F(OffersTest, OnLevel5TheOfferIsBoughtAtItsFullPriceAndLastsAcrossALaunch) {
  StartAt(5);
  TapWhenReady("Button_BundleClose");
  TapWhenReady("Button_OfferBuy");
  TapWhenReady("Button_StoreBuy");
  WaitUntil([] { return Balance() == OfferDiamonds; });
  EXPECT_TRUE(Owns(IAPProduct::NoAdsSpecialOffer));
  // The full price and the sale are two products, and buying one must not mark the other as owned.
  EXPECT_FALSE(Owns(IAPProduct::NoAdsSpecialOfferSale));

  Relaunch();
  StartAt(6);
  EXPECT_TRUE(Owns(IAPProduct::NoAdsSpecialOffer));
  EXPECT_EQ(Balance(), OfferDiamonds) << "paid once";
  EXPECT_FALSE(IsShown("Button_NoAds"));
}

TEST_F(OffersTest, FromLevel15TheOfferIsOnSaleAndPaysItsDiamondsOnce) {
  StartAt(15);
  TapWhenReady("Button_BundleClose");
  WaitUntil([] { return RequireObject("OfferCard").Child("Sale").IsActive(); });
  EXPECT_EQ(TextOf("OfferCard/Card/Text_CurrentPrice"), "2.99 USD");
  // On sale the old price is six times the current one: 6 x 2.99 = 17.94.
  EXPECT_EQ(TextOf("OfferCard/Card/Text_OldPrice"), "17.94 USD");

  TapWhenReady("Button_OfferBuy");
  TapWhenReady("Button_StoreCancel");
  // A cancel closes the offer, while the bundle stays open after one.
  WaitUntilHidden("OfferCard/Card");
  EXPECT_FALSE(Owns(IAPProduct::NoAdsSpecialOfferSale));
  EXPECT_EQ(Balance(), 0);
  ExpectStartScreenAlone();

  Relaunch();
  StartAt(25);
  TapWhenReady("Button_BundleClose");
  TapWhenReady("Button_OfferBuy");
  TapWhenReady("Button_StoreBuy");
  WaitUntil([] { return Balance() == OfferDiamonds; });
  // Leaves time for a second payment to show up before the balance on the screen is read.
  Wait(3);
  ExpectStartScreenAlone();
  EXPECT_EQ(TextOf("Text_Diamonds"), "100 000");
  EXPECT_TRUE(Owns(IAPProduct::NoAdsSpecialOfferSale));
  EXPECT_FALSE(IsShown("Button_NoAds")) << "the offer brings No-Ads";

  Relaunch();
  StartAt(35);
  Wait(5);
  EXPECT_EQ(Balance(), OfferDiamonds) << "paid once";
  EXPECT_FALSE(IsShown("OfferCard/Card")) << "an owner of No-Ads is not offered it again";
}

// The bundle brings No-Ads with it, so the offer that waits behind it has nothing left to sell and
// the start screen follows without another tap.
TEST_F(OffersTest, TheBundleGrantsItsSkinAndBladeAndTheQueuedOfferGoesAtOnce) {
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  TapWhenReady("Button_BundleBuy");
  TapWhenReady("Button_StoreCancel");
  Wait(1);
  EXPECT_TRUE(IsShown("BundleCard/Card")) << "a cancelled purchase leaves the bundle open";
  EXPECT_FALSE(Owns(IAPProduct::NoAdsBundle));

  TapWhenReady("Button_BundleBuy");
  TapWhenReady("Button_StoreBuy");
  WaitUntilHidden("BundleCard/Card");
  ExpectStartScreenAlone();
  // The purchase leaves the ids of the granted skin and blade in the preferences, so the test need
  // not know which skin was on show.
  const int skin = Prefs().GetInt("NoAdsBundleSkin");
  const int blade = Prefs().GetInt("NoAdsBundleBlade");
  EXPECT_EQ(blade, 505);
  auto& catalogue = *FindComponent<ProductsContainer>();
  ProductPtr product;
  // This call also fills in the product, whose type the next line needs, so the two cannot change
  // places.
  EXPECT_TRUE(catalogue.IsProductBought(skin, product));
  EXPECT_TRUE(catalogue.IsProductActive(product->TypeId, skin));
  EXPECT_TRUE(catalogue.IsProductBought(blade, product));
  EXPECT_TRUE(Owns(IAPProduct::NoAdsBundle));
  EXPECT_FALSE(IsShown("Button_NoAds"));
  EXPECT_TRUE(RequireObject("LevelText").IsActive()) << "the frame of the level text is back";

  Relaunch();
  StartAt(15);
  // The bundle comes even to someone who has bought it before; it is the offer behind it that
  // stays away.
  WaitUntilShown("BundleCard/Card");
  TapWhenReady("Button_BundleClose");
  ExpectStartScreenAlone();
  EXPECT_FALSE(IsShown("OfferCard/Card")) << "the offer of No-Ads closes at once for an owner";
}

TEST_F(OffersTest, ABundleThatTheStoreDeliversOnlyAfterARestartIsGrantedOnce) {
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  // The store is slowed down only once the card is up, so that the buy button can already be
  // tapped.
  Command("store slow");
  TapWhenReady("Button_BundleBuy");
  TapWhenReady("Button_StoreBuy");
  Wait(1);
  // Read before the relaunch: the skin chosen at the purchase must be the one granted later, not
  // one picked anew.
  const int skin = Prefs().GetInt("NoAdsBundleSkin");
  Relaunch();  // Before the store has answered.
  StartAt(6);
  Wait(3);
  ProductPtr product;
  EXPECT_TRUE(Owns(IAPProduct::NoAdsBundle));
  EXPECT_TRUE(FindComponent<ProductsContainer>()->IsProductBought(skin, product)) << "the skin was granted";
  EXPECT_TRUE(FindComponent<ProductsContainer>()->IsProductBought(505, product)) << "and the blade";
  EXPECT_EQ(Prefs().GetInt("NoAdsBundleGranted"), 1);
}

TEST_F(OffersTest, AnOfferThatTheStoreDeliversOnlyAfterARestartPaysItsDiamondsOnce) {
  StartAt(15);
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  Command("store slow");
  TapWhenReady("Button_OfferBuy");
  TapWhenReady("Button_StoreBuy");
  Wait(1);
  // Nothing is paid before the store has answered.
  EXPECT_EQ(Balance(), 0);
  Relaunch();
  StartAt(16);
  WaitUntil([] { return Balance() == OfferDiamonds; });
  Wait(2);
  EXPECT_EQ(TextOf("Text_Diamonds"), "100 000");
  // One more launch after the payment would reveal diamonds that are paid again at each start.
  Relaunch();
  StartAt(17);
  Wait(3);
  EXPECT_EQ(Balance(), OfferDiamonds);
}

TEST_F(OffersTest, APurchaseThatTheStoreDeliversAgainIsReportedOnce) {
  // Taking the events also removes them, so each call counts only the reports since the one
  // before.
  const auto revenueReports = [] {
    return std::ranges::count_if(TakeEvents("attribution"), [](const std::string& event) {
      return event.starts_with("purchase_revenue");
    });
  };
  StartAt(3);
  TapWhenReady("Button_NoAds");
  TapWhenReady("Button_StoreBuy");
  WaitUntilHidden("Button_NoAds", 3);
  EXPECT_EQ(revenueReports(), 1);
  // Compared at the end, since a repeated delivery must not add to the statistics either.
  const std::string statistics = Prefs().GetString("iap_purchases_statistics");

  // As the store's copy from before the purchase was finished would have it, when its receipts are damaged:
  // the store delivers it again at the next start.
  Use<DataFolder>().Flush();
  const std::string receipts = ReadFile(folder / "store_receipts.json").value();
  // Without this check a change in the file's format would make the replacement do nothing, and
  // the test would pass without a second delivery.
  ASSERT_THAT(receipts, testing::HasSubstr(R"("finished":true)"));
  folder.Write("store_receipts.json",
               std::regex_replace(receipts, std::regex(R"("finished":true)"), R"("finished":false)"));
  Relaunch();
  StartAt(4);
  Wait(3);
  EXPECT_TRUE(Owns(IAPProduct::NoAds));
  EXPECT_EQ(revenueReports(), 0) << "the player paid once";
  EXPECT_EQ(Prefs().GetString("iap_purchases_statistics"), statistics);
}

TEST_F(OffersTest, WhenEverySkinIsOwnedOnlyTheOfferComesAndAtOnce) {
  ReachStart();
  auto& catalogue = *FindComponent<ProductsContainer>();
  // Each skin that is marked as bought is no longer found by the next call, and the loop ends when
  // none is left.
  for (ProductPtr skin; catalogue.TryGetUnavailableSkin(skin);)
    catalogue.SetBoughtProduct(skin->GroupId, skin->Id, true);
  Relaunch();
  StartAt(5);
  WaitUntilShown("OfferCard/Card", 3);
  EXPECT_FALSE(IsShown("BundleCard/Card"));
  TapWhenReady("Button_OfferClose");
  ExpectStartScreenAlone();
}

// A price that the store never told is not shown, and a product that it does not sell is not offered for
// sale.
TEST_F(OffersTest, WithTheStoreDownTheOffersShowNoPriceAndCannotBeBought) {
  Relaunch();
  // Given between the relaunch and the start, so that the store is already down when the offers
  // ask for their prices.
  Command("store down");
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  EXPECT_FALSE(IsShown("BundleCard/Card/Text_CurrentPrice"));
  EXPECT_FALSE(IsShown("BundleCard/Card/Text_OldPrice"));
  // The bundle cannot be bought but can still be closed, so a store that is down does not hold the
  // player here.
  EXPECT_FALSE(Player().CanTap("Button_BundleBuy"));
  TapWhenReady("Button_BundleClose");
  WaitUntilShown("OfferCard/Card");
  EXPECT_FALSE(IsShown("OfferCard/Card/Text_CurrentPrice"));
  EXPECT_FALSE(Player().CanTap("Button_OfferBuy"));
  TapWhenReady("Button_OfferClose");
  ExpectStartScreenAlone();
  EXPECT_FALSE(Player().CanTap("Button_NoAds"));
}

TEST_F(OffersTest, ASlowStoreFillsTheOffersPricesInTheLanguagesNumbersAndTakesAwayTheButtonOfAnOwner) {
  options.language = "fr";
  Relaunch();
  Command("store slow");
  StartAt(5);
  WaitUntilShown("BundleCard/Card");
  // The card opens without waiting for the store, and the price appears in it later. The limit of
  // 12 s leaves room for the slow answer.
  EXPECT_FALSE(IsShown("BundleCard/Card/Text_CurrentPrice"));
  WaitUntilShown("BundleCard/Card/Text_CurrentPrice", 12);
  EXPECT_EQ(TextOf("BundleCard/Card/Text_CurrentPrice"), "3,99 USD");
  EXPECT_EQ(TextOf("BundleCard/Card/Text_OldPrice"), "7,98 USD");
  EXPECT_TRUE(Player().CanTap("Button_BundleBuy"));
  TapWhenReady("Button_BundleClose");
  TapWhenReady("Button_OfferClose");
  TapWhenReady("Button_NoAds");
  TapWhenReady("Button_StoreBuy");
  // The limit covers the slow answer and the button's way out after it.
  WaitUntilHidden("Button_NoAds", 14);

  // The store tells only after ten seconds that No-Ads is owned.
  Relaunch();
  Command("store slow");
  StartAt(6);
  // Until the store has answered, the game cannot tell an owner from anyone else, so the button is
  // checked only after that.
  WaitUntil([] { return FindComponent<IAPManager>()->IsOwnershipKnown(); }, 12);
  Wait(0.5);
  EXPECT_FALSE(IsShown("Button_NoAds"));
}

TEST_F(OffersTest, TheStartScreenButtonBuysNoAdsAndLeaves) {
  StartAt(3);
  WaitUntilShown("Button_NoAds");
  TapWhenReady("Button_NoAds");
  TapWhenReady("Button_StoreCancel");
  Wait(1);
  EXPECT_TRUE(IsShown("Button_NoAds"));
  EXPECT_FALSE(Owns(IAPProduct::NoAds));

  TakeEvents();
  TapWhenReady("Button_NoAds");
  TapWhenReady("Button_StoreBuy");
  // It plays its way out: a little bump, then it shrinks away.
  Object& button = RequireObject("Button_NoAds");
  // The starting values lie beyond anything to be measured, so the first sample replaces them.
  float largest = 0, smallest = 1;
  WaitUntil(
      [&] {
        largest = std::max(largest, button.LocalScale().x);
        // The smallest size counts only after the bump has passed 1.05. Otherwise a small size
        // before the bump could be taken for the shrinking.
        if (largest > 1.05f) smallest = std::min(smallest, button.LocalScale().x);
        return !button.IsActiveSelf();
      },
      3);
  EXPECT_GT(largest, 1.1f);
  EXPECT_LT(smallest, 0.3f);
  EXPECT_TRUE(Owns(IAPProduct::NoAds));
  EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("NoAds Purchased")));

  Relaunch();
  StartAt(5);
  // Long enough for an offer to have opened at level 5, where a player without No-Ads would get
  // one.
  Wait(4);
  EXPECT_FALSE(IsShown("Button_NoAds"));
  EXPECT_FALSE(IsShown("OfferCard/Card"));
}

}  // namespace
}  // namespace dorvane
