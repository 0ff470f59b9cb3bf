/*
 * Drives the shop as a player does, by tapping buttons at a counter, and checks the answers, what
 * is owned and what is announced. Relaunches, store conditions and a movable clock stand between
 * the steps, since a purchase must survive all of them without being lost or counted twice. The
 * last tests cover what listeners receive, the statistics and the price texts.
 */
#include "engine/storage/files.h"
#include "game/purchases/iap_extensions.h"
#include "game/purchases/iap_purchase_statistics.h"
#include "services/analytics/event_journal.h"
#include "services/push/local_push.h"
#include "support/counter_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PurchasesTest : public CounterTest {
 protected:
  // Restart() opens the counter without subscribing, so a test that needs announcements after a
  // relaunch calls this instead.
  void OpenCounterAndListen() {
    OpenCounter();
    Purchases().OnProductPurchased.Subscribe(Policy(),
                                             [this](IAPProduct product) { announced.push_back(product); });
  }

  void Restart() {
    Relaunch();
    OpenCounter();
  }

  std::vector<IAPProduct> announced;
};

TEST_F(PurchasesTest, CancellingBuysNothingAndBuyingLastsAcrossLaunches) {
  OpenCounterAndListen();
  Tap("BuyNoAds");
  EXPECT_EQ(TextOf("Sheet/Price"), "$1.99");
  // While the store's sheet is up, the other buy buttons are out of reach.
  EXPECT_FALSE(Player().CanTap("BuyVip"));
  TapWhenReady("Button_StoreCancel");
  // Taking the answers also clears them, so each check sees those given since the last one.
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyNoAds false"));
  EXPECT_FALSE(Purchases().IsNoAdsPurchased());
  EXPECT_THAT(announced, IsEmpty());

  Shop("BuyNoAds");
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyNoAds true"));
  EXPECT_THAT(announced, ElementsAre(IAPProduct::NoAds));

  Restart();
  EXPECT_TRUE(Purchases().IsNoAdsPurchased());
  EXPECT_FALSE(Purchases().IsSubscribed());
  EXPECT_THAT(TakeEvents("attribution"), ElementsAre("session")) << "a finished purchase was delivered again";
  // Buying again what is already owned is answered with false, without a tap in the store.
  Tap("BuyNoAds");
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyNoAds false"));
}

TEST_F(PurchasesTest, APaidPurchaseOutlivesAnyDamageToOneCopyOfItsReceipts) {
  OpenCounter();
  // Paying and finishing land as one write.
  Shop("BuyNoAds");
  ASSERT_TRUE(Purchases().IsNoAdsPurchased());
  Relaunch();
  const std::filesystem::path receipts = folder / "store_receipts.json";
  const std::string saved = ReadFile(receipts).value();
  // The empty string stands for a missing file. The others are a file cut in half, one with a
  // stray character after its JSON, and one that parses but does not hold a proper receipt.
  for (const std::string& damage : {std::string(), saved.substr(0, saved.size() / 2), std::string("{}x"),
                                    std::string(R"({"dorvane_no_ads":{"transaction":7}})")}) {
    SCOPED_TRACE(damage);
    // One copy is damaged at a time, and the other has to restore it. Both must equal the saved
    // text again at the end of a round, or the next round would start with two bad copies.
    for (const std::filesystem::path& copy : {receipts, engine::BackupOf(receipts)}) {
      folder.Write(copy.filename(), damage);
      if (damage.empty()) std::filesystem::remove(copy);
      Restart();
      EXPECT_TRUE(Purchases().IsNoAdsPurchased());
      Relaunch();
      EXPECT_EQ(ReadFile(receipts), saved);
      EXPECT_EQ(ReadFile(engine::BackupOf(receipts)), saved);
    }
  }
}

TEST_F(PurchasesTest, ASubscriptionRunsOutByTheClockOrOnCommand) {
  // The clock is set before each Restart(), so that the new launch starts at that time. The two
  // later times lie an hour before and an hour after seven full days from the purchase.
  options.date = ParseLocalTime("2027-03-01T12:00");
  Restart();
  Shop("BuyVip");
  options.date = ParseLocalTime("2027-03-08T11:00");
  Restart();
  // A subscription also counts as having bought No Ads. That right ends with it unless No Ads was
  // bought separately.
  EXPECT_TRUE(Purchases().IsSubscribed() && Purchases().IsNoAdsPurchased());
  options.date = ParseLocalTime("2027-03-08T13:00");
  Restart();
  EXPECT_FALSE(Purchases().IsNoAdsPurchased());

  Shop("BuyVip");
  ASSERT_TRUE(Purchases().IsSubscribed());
  Command("store expire");
  EXPECT_FALSE(Purchases().IsSubscribed());

  // With both products owned, expiry must take the subscription alone.
  Shop("BuyVip");
  Shop("BuyNoAds");
  Relaunch();
  // The command comes before the counter opens here, whereas above it comes while the counter is
  // open.
  Command("store expire");
  OpenCounter();
  EXPECT_FALSE(Purchases().IsSubscribed());
  EXPECT_TRUE(Purchases().IsPurchased(IAPProduct::NoAds));
}

TEST_F(PurchasesTest, AStoreThatHasNotStartedRefusesAtOnceAndLeavesNothingPending) {
  for (const char* condition : {"store down", "store slow"}) {
    Relaunch();
    // Given before the counter opens, so the store has not started when the buttons are tapped.
    Command(condition);
    OpenCounter();
    Tap("BuyNoAds");
    Tap("Restore");
    EXPECT_THAT(TakeAnswers(), ElementsAre("BuyNoAds false", "Restore false")) << condition;
    EXPECT_FALSE(Purchases().ProductExists(IAPProduct::NoAds));
    // The price callback must not run for a store that has no products to show.
    Purchases().GetPrice(IAPProduct::NoAds, [](float) { ADD_FAILURE(); });
  }
  // The wait gives the slow store time to start. A refused attempt that had stayed pending would
  // block this purchase, as a second buyer is refused.
  Wait(10);
  Command("store ok");
  Shop("BuyVip");
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyVip true"));
}

TEST_F(PurchasesTest, ASecondBuyerIsRefusedAndTheFirstStillHears) {
  OpenCounter();
  // Given after the counter has opened, so the store has started and it is the answer to the
  // purchase that comes late.
  Command("store slow");
  Shop("BuyNoAds");
  Tap("BuyVip");
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyVip false"));
  EXPECT_FALSE(Purchases().IsNoAdsPurchased());
  Wait(10);
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyNoAds true"));
}

TEST_F(PurchasesTest, APurchaseThatARestartInterruptedSucceedsAtTheNextLaunch) {
  OpenCounter();
  // The store says nothing after the payment, so the launch ends without an answer to the buyer.
  Set(Service::Store, Condition::Silent);
  Shop("BuyNoAds");
  Relaunch();
  // A slow store delivers late enough for the listener below to be in place.
  Command("store slow");
  OpenCounterAndListen();
  Wait(10);
  EXPECT_THAT(announced, ElementsAre(IAPProduct::NoAds));
  EXPECT_TRUE(Purchases().IsNoAdsPurchased());
}

TEST_F(PurchasesTest, AnotherProductsDeliveryLeavesThePendingPurchaseAlone) {
  OpenCounterAndListen();
  // A tap alone leaves the sheet open and the purchase pending while the deliveries below arrive.
  Tap("BuyVip");
  auto& delivered = Use<services::StoreService>().PurchaseDelivered;
  // Of these three, just the first is announced: the second has no receipt and the third an
  // unknown id. None of them answers the buyer who is waiting for VIP.
  delivered.Raise({.id = "dorvane_noads", .receipt = "of another store"});
  delivered.Raise({.id = "dorvane_vip_month"});
  delivered.Raise({.id = "unknown", .receipt = "{}"});
  EXPECT_THAT(announced, ElementsAre(IAPProduct::NoAds));
  EXPECT_THAT(TakeAnswers(), IsEmpty());

  // This is the product being waited for, so it ends the wait, but without a receipt the answer is
  // false.
  delivered.Raise({.id = "dorvane_vip"});
  EXPECT_THAT(TakeAnswers(), ElementsAre("BuyVip false")) << "it came without a receipt";
}

TEST_F(PurchasesTest, OnlyAnIPhoneRestores) {
  OpenCounter();
  int restores = 0;
  // Raised for a successful restore alone: of the three attempts, the first is on another platform
  // and the last meets a failing store.
  Purchases().OnProductsRestored.Subscribe(Policy(), [&restores] { ++restores; });
  Tap("Restore");
  Use<Device>().SetPlatform(DevicePlatform::IPhone);
  Tap("Restore");
  Set(Service::Store, Condition::Failing);
  Tap("Restore");
  EXPECT_THAT(TakeAnswers(), ElementsAre("Restore false", "Restore true", "Restore false"));
  EXPECT_EQ(restores, 1);
}

TEST_F(PurchasesTest, ListenersGetTheProofOfPaymentButNoSecretIsWritten) {
  // Written before Restart(), so that the new launch reads these keys.
  folder.Write("settings.json",
               R"({"analytics_key": "SECRET", "ads_key": "SECRET", "attribution_key": "SECRET"})");
  std::string log;
  const LogListener listener([&log](LogLevel, const std::string& line) { log += line + '\n'; });
  Restart();
  struct : IAPListener {
    void OnPurchaseSuccessful(const CompletedPurchase& completed) override { purchase = completed; }
    CompletedPurchase purchase;
  } heard;
  IAPProduction backEnd({&heard});
  backEnd.Initialize();
  dynamic_cast<services::LocalPush&>(Use<services::PushService>()).DeliverToken("SECRET");
  Shop("BuyVip");
  Wait(8);

  // Shows that the listener did get the receipt, so the search for "orderId" below looks for
  // something that passed through the code.
  EXPECT_THAT(heard.purchase.receipt, HasSubstr("orderId"));
  EXPECT_THAT(log, HasSubstr(fmt::format("OnPurchaseSuccessful(dorvane_vip,{},USD,4.99,StartScreen)\n",
                                         heard.purchase.transactionId)));
  // Events must be on disk before the file is read; the revenue event then shows that there was
  // something to search.
  Use<services::EventJournal>().Flush();
  const std::string events = ReadFile(folder / "events.jsonl").value();
  EXPECT_THAT(events, HasSubstr("purchase_revenue"));
  for (const std::string& secret :
       {std::string("SECRET"), std::string("orderId"), heard.purchase.signature}) {
    EXPECT_THAT(log + events, Not(HasSubstr(secret)));
  }
}

TEST_F(PurchasesTest, StatisticsSumByCurrencyAndStartAfreshWhenDamaged) {
  // Valid JSON whose list holds a number where a record belongs. It is reported once, and the sums
  // start from nothing.
  Prefs().SetString("iap_purchases_statistics", R"({"iapPurchases": [3]})");
  IAPPurchaseStatisticsImpl statistics;
  statistics.OnPurchaseSuccessful({.isoCurrencyCode = "USD", .localizedPrice = {299}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("JSON could not be parsed. JSON: ")));
  statistics.OnPurchaseSuccessful({.isoCurrencyCode = "EUR", .localizedPrice = {150}});
  statistics.OnPurchaseSuccessful({.isoCurrencyCode = "USD", .localizedPrice = {299}});
  // Amounts are added in hundredths, 299 + 299 = 598, and written as 5.98. Both sides are parsed,
  // so spacing does not matter, while the currencies keep the order of their first purchase.
  EXPECT_EQ(Json::Parse(statistics.IAPPurchasesRaw()), Json::Parse(R"({"iapPurchases": [
      {"isoCurrencyCode": "USD", "accumulatedLocalizedPrice": 5.98, "count": 2},
      {"isoCurrencyCode": "EUR", "accumulatedLocalizedPrice": 1.5, "count": 1}]})"));
}

TEST(PriceText, FollowsTheCurrency) {
  // Dollars drop the decimals of a whole amount, so 500 gives "$5", but 10005 keeps its zero in
  // "$100.05". Roubles put the code after the number, and euros use the store's own text. Each
  // case passes that text, so the first four also show that it is ignored for them.
  const std::tuple<int, const char*, const char*> cases[] = {{499, "USD", "$4.99"},
                                                             {500, "USD", "$5"},
                                                             {10005, "USD", "$100.05"},
                                                             {29900, "RUB", "299 RUB"},
                                                             {500, "EUR", "5,00 €"}};
  for (const auto& [hundredths, code, text] : cases) {
    EXPECT_EQ(IAPExtensions::PriceText({.price = {hundredths}, .currencyCode = code, .priceText = "5,00 €"}),
              text);
  }
}

}  // namespace
}  // namespace dorvane
