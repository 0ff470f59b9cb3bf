/*
 * Compares the events and user properties that the analytics code sends with exact texts,
 * separately for the product, platform and social services. Events are taken through TakeEvents,
 * which empties the list, so StartAndForget first clears what opening the counter has produced;
 * user properties are read back from the journal's file instead. Further tests cover counts and
 * data kept across launches, the size limit of the event files, the clock while the social service
 * covers the game, the events command and the generator that writes the analytics interface.
 */
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "game/analytics/generation_interface.h"
#include "game/analytics/user_properties_initializer.h"
#include "game/config/config_table.h"
#include "services/analytics/event_journal.h"
#include "services/attribution/attribution_service.h"
#include "services/social/local_social.h"
#include "support/counter_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Row {
  const char* call;
  void (*send)(AnalyticsManager&);
  /// What reaches the product analytics, and the social service; several events are joined by " | ".
  const char* product;
  const char* social = "";
};

// Turns a call into its own text, by #call, and into a lambda that makes it. Commas inside the
// call's parentheses do not split the macro argument, and the expected texts after it pass through
// __VA_ARGS__, so the social one may be omitted.
#define ROW(call, ...)                                                       \
  {                                                                          \
#call, [](AnalyticsManager & analytics) { analytics.call; }, __VA_ARGS__ \
  }

// clang-format off
const Row Vocabulary[] = {
    ROW(LevelStarted(11), "Level Started: level=11", "Level Started: Level Number=11"),
    ROW(LevelFailed(11, 12), "Level Failed: level=11 score=12", "Level Failed: Level Number=11"),
    ROW(LevelFinished(76, 2, "90"), "Level Finished: level=76 resultStars=2 result='90'", "Level Finished: Level Number=76"),
    ROW(LevelFinished(75, 3, std::nullopt),
        "Level Finished: level=75 resultStars=3 result=null | Level Achieved 75: level=75 resultStars=3 result=null",
        "Level Finished: Level Number=75"),
    ROW(LevelAchieved(5), ""),
    ROW(InterstitialShown(), "Interstitial Shown | Interstitial Shown 1"),
    ROW(RewardedShown(), "Rewarded Shown | Rewarded Shown 1"),
    ROW(UnlockRandomClicked("a", 12, "c", 14, 15), "Unlock Random Clicked: item='a' price=12",
        "Unlock Random Clicked: Level Number=15 Type='c' ID=14"),
    ROW(CustomEvent("Player Respawn", {"price", "30"}), "Player Respawn: eventParams='price,30' param0='price' param1='30'"),
    ROW(CustomEvent("Button respawn Clicked", {}), "Button respawn Clicked"),
    ROW(NoAdsClicked(11), "No Ads Clicked"),
    ROW(NoAdsPurchased(), "NoAds Purchased"),
    ROW(RestorePurchases(), "Restore Purchases"),
    ROW(PurchasesRestored(), "Purchases Restored"),
    ROW(LevelRestarted(11), "Level Restarted: level=11"),
    ROW(LevelPaused(11), "Level Paused: level=11"),
    ROW(RewardedLevelSkipClicked(11), "Rewarded Level Skip Clicked: level=11"),
    ROW(RewardedLevelSkipped(11), "Rewarded Level Skipped: level=11"),
    ROW(RewardedRestartClicked(11), "Rewarded Restart Clicked: level=11"),
    ROW(RewardedLevelRestarted(11), "Rewarded Level Restarted: level=11"),
    ROW(IncreaseRewardClicked(11, 12), "Increase Reward Clicked: level=11 score=12"),
    ROW(RewardIncreased(11, 12), "Reward Increased: level=11 score=12"),
    ROW(SoundChanged("a"), "Sound Changed: value='a'"),
    ROW(VibrationChanged("a"), "Vibration Changed: value='a'"),
    ROW(BannerClicked(), "Banner Clicked"),
    ROW(InterstitialClicked(), "Interstitial Clicked"),
    ROW(RewardedClicked(), "Rewarded Clicked"),
    ROW(FirstLaunch(), "First Launch"),
    ROW(SettingsClicked(), "Settings Clicked"),
    ROW(ShopClicked(), "Shop Clicked"),
    ROW(RateUsShown(11, 12), "RateUs Shown: level=11 score=12"),
    ROW(RateUsNo(11), "RateUs No: level=11"),
    ROW(RateUsYes(11), "RateUs Yes: level=11"),
    ROW(ConsentWindowShown(), "Consent Window Shown"),
    ROW(ConsentReceived(), "Consent Received"),
    ROW(ConsentMoreInformation(), "Consent More Information"),
    ROW(ShopOpened(11, 12), "Shop Opened: level=11 score=12"),
    ROW(ShopClosed(11), "Shop Closed: score=11"),
    ROW(UnlockRandomClicked("a", 12, "c"), "Unlock Random Clicked: item='a' price=12 type='c'"),
    ROW(GetMoreCrystalsClicked(), "Get More Crystals Clicked"),
    ROW(MoreCrystalsReceived(11), "More Crystals Received: amount=11"),
    ROW(ChestRoomShown(11), "Chest Room Shown: level=11"),
    ROW(GetMoreKeysClicked(), "Get More Keys Clicked"),
    ROW(GetMoreKeysReceived(), "Get More Keys Received"),
    ROW(NewItemApplied(11, "b"), "New Item Applied: level=11 item='b'"),
    ROW(ChestBoxShown(11), "Chest Box Shown: level=11"),
    ROW(ChestBoxOpened(11, "b"), "Chest Box Opened: level=11 item='b'"),
    ROW(DailyBonusShown(11), "Daily Bonus Shown: day=11"),
    ROW(DailyBonusRewardReceived(11, "b"), "Daily Bonus Reward Received: amount=11 item='b'"),
    ROW(DailyMissionsShown(11, 12), "Daily Missions Screen Shown: level=11 day=12"),
    ROW(DailyMissionsClaimClicked("a"), "Daily Missions Claim Clicked: mission='a'"),
    ROW(NativeShopOpened(11), "Native Shop Opened: level=11"),
    ROW(UnlockClicked("a", 12, "c"), "Unlock Clicked: item='a' price=12 type='c'"),
    ROW(NativeChestRoomOpened(11), "Native Chest Room Opened: level=11"),
    ROW(GetExclusiveItemClicked(11, "b"), "Get Exclusive Item Clicked: step=11 item='b'"),
    ROW(RewardedChestBoxClicked(11), "Rewarded Chestbox Clicked: level=11"),
    ROW(BonusLevelStarted(11), "Bonus Level Started: level=11"),
    ROW(NativeShopPopUpShown(11), "Native Shop Pop Up Shown: level=11"),
    ROW(NoAdsPopUpShown(11), "No Ads Pop Up Shown"),
    ROW(VipSubscribeShown(), "Vip Subscribe Shown"),
    ROW(VipSubscribeClicked(), "Vip Subscribe Clicked"),
    ROW(VipSubscribeBuyClicked(), "Vi pSubscribe Buy Clicked"),
    ROW(VipSubscribeSuccess(), "Vip Subscribe Successfully"),
    ROW(VipSubscribeFail(), "Vip Subscribe Fail"),
    ROW(UnlockRandomClicked("a", 12), "Unlock Random Clicked: item='a' price=12"),
    ROW(DailyBonusRewardReceived(11), "Daily Bonus Reward Received: amount=11"),
    ROW(NativeShopOpened(), "Native Shop Opened"),
    ROW(NativeChestRoomOpened(), "Native Chest Room Opened"),
    ROW(NoAdsBundleShown(11), "No Ads Bundle Shown: level=11"),
    ROW(NoAdsOfferShown(11, false), "No Ads Offer Shown: level=11 sale='False'"),
    ROW(NoAdsBundleGetButtonClicked(11), "No Ads Bundle Get Clicked: level=11"),
    ROW(NoAdsOfferGetButtonClicked(11, true), "No Ads Offer Get Clicked: level=11 sale='True'"),
    ROW(NoAdsBundleFail(), "No Ads Bundle Fail"),
    ROW(NoAdsOfferFail(), "No Ads Offer Fail"),
    ROW(GdprShown(), "GDPR Shown: level=42"),
    ROW(GdprAccepted(), "GDPR Accepted: level=42"),
    ROW(GdprPrivacyPolicyClicked(), "Privacy Policy Clicked: level=42"),
};
// clang-format on

#undef ROW

class AnalyticsTest : public CounterTest {
 protected:
  AnalyticsManager& StartAndForget() {
    OpenCounter();
    // Opening the counter can send events of its own, and a leftover one would be joined to the
    // first text a test compares.
    for (const char* service : {"product", "platform", "social"}) TakeEvents(service);
    return AnalyticsManager::Find();
  }

  // Takes the events, so a second call for the same service returns only what has been sent since;
  // with none, the result is an empty text.
  std::string Joined(std::string_view service) {
    return fmt::format("{}", fmt::join(TakeEvents(service), " | "));
  }

  /// "service key=value" for each user property in the event file.
  std::vector<std::string> UserProperties() const {
    std::vector<std::string> properties;
    // The journal may still hold entries in memory; without the flush the file could lack the
    // latest ones.
    Use<services::EventJournal>().Flush();
    std::ifstream file(folder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
      const Json entry = Json::Parse(line);
      if (!entry.Find("user_property")) continue;
      properties.push_back(fmt::format("{} {}={}", entry.TextAt("service"), entry.TextAt("user_property"),
                                       entry.At("params").TextAt("value")));
    }
    return properties;
  }
};

TEST_F(AnalyticsTest, EveryOperationSendsItsEventToTheLetter) {
  AnalyticsManager& analytics = StartAndForget();
  // The GDPR operations take no level as an argument, so the level=42 in their rows comes from
  // this preference.
  Prefs().SetInt("Level", 42);
  // Rows run on one manager in table order, so counts carry over: InterstitialShown appears in one
  // row and therefore gives its first milestone. Finishing level 75 adds a Level Achieved event
  // where level 76 does not, while LevelAchieved(5) called directly sends nothing to the product
  // analytics.
  for (const Row& row : Vocabulary) {
    row.send(analytics);
    EXPECT_EQ(Joined("product"), row.product) << row.call;
    EXPECT_EQ(Joined("social"), row.social) << row.call;
  }
}

TEST_F(AnalyticsTest, MilestonesComeAtTheirCountsAcrossLaunches) {
  std::map<std::string, std::string> milestones;
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    AnalyticsManager& analytics = StartAndForget();
    for (int i = 1; i <= 160; ++i) {
      analytics.InterstitialShown();
      analytics.RewardedShown();
      // Levels run from 1 to 160 in the first launch and from 161 to 320 in the second, which is
      // where milestones 200 and 300 fall.
      analytics.LevelFinished(launch * 160 + i, 0, "");
    }
    for (const std::string& event : TakeEvents()) {
      const std::string name = event.substr(0, event.find(':'));
      const size_t space = name.rfind(' ');
      // A milestone's name ends in its number: Level Achieved 75 is split at the last space and
      // adds 75 to the list for Level Achieved. Names that end in a letter, such as Level
      // Finished, are passed over.
      if (std::isdigit(name.back())) milestones[name.substr(0, space)] += name.substr(space);
    }
  }
  // Counts that began again at the relaunch would repeat the whole list, and a milestone sent
  // twice would repeat its number.
  EXPECT_EQ(milestones["Interstitial Shown"], " 1 5 7 10 15 20 25 30 50 75");
  EXPECT_EQ(milestones["Rewarded Shown"], " 1 2 3 4 5 10 15 20 25 30");
  EXPECT_EQ(milestones["Level Achieved"], " 5 10 20 30 40 50 75 100 150 200 300");
}

TEST_F(AnalyticsTest, ThePlatformGetsNormalisedNamesAndTexts) {
  AnalyticsManager& analytics = StartAndForget();
  // Stray spaces and capitals go, the key value gains a param_ prefix, and null, numbers, booleans
  // and lists all arrive as text. The share is a float and must come out as 0.1, without the extra
  // digits of its binary value.
  analytics.DistributeAnalytics(" Level Finished", {{"Value ", 3},
                                                    {"resultStars", nullptr},
                                                    {"flag", true},
                                                    {"share", 0.1f},
                                                    {"list", std::vector<std::string>{"a", "b"}}});
  EXPECT_EQ(Joined("platform"),
            "level_finished: param_value='3' resultstars='no-value' flag='true' share='0.1' list='a,b'");

  // Forty characters is the limit: the 41st is cut off, the event is still sent, and an error is
  // logged.
  analytics.DistributeAnalytics(std::string(41, 'X'));
  EXPECT_EQ(Joined("platform"), std::string(40, 'x'));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Length of event key name exceeds 40.")));

  // A key that is too short is refused outright, unlike the long event name above: the call throws
  // as well as logging.
  EXPECT_ANY_THROW(analytics.DistributeUserProperties("", "x"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Length of a user property key name must be at least 1 in length, but was \"\"."));
}

TEST_F(AnalyticsTest, WithoutThePlatformOnlyItsEventsAreDropped) {
  Set(Service::Platform, Condition::Failing);
  StartAndForget().ShopClicked();
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all local platform dependencies: Unavailable"));
  EXPECT_EQ(Joined("product"), "Shop Clicked");
  EXPECT_EQ(Joined("platform"), "");
}

TEST_F(AnalyticsTest, ConversionDataCountsOnceForEachInstall) {
  Set(Service::Attribution, Condition::Failing);
  OpenCounter();
  // The service is failing, so the data comes from these three calls. The unreadable first does
  // not use up the install's one chance; the second counts, though its blank media source is
  // dropped; the third comes too late.
  for (const char* data : {"rubbish", R"({"af_status": "Paid", "media_source": "", "campaign": "Spring"})",
                           R"({"media_source": "Late"})"}) {
    Use<services::AttributionService>().ConversionDataReceived.Raise(data);
  }
  Relaunch();
  OpenCounter();
  // The list is exact and covers both launches, so data reported again after the relaunch would
  // appear as extra entries.
  EXPECT_THAT(UserProperties(), ElementsAre("product ASMR Haptic Eligible=False", "product AF Status=Paid",
                                            "platform af_status=Paid", "product AF Campaign=Spring",
                                            "platform af_campaign=Spring"));
  EXPECT_EQ(Prefs().GetString("UtmCampaignNameField"), "Spring");
  EXPECT_FALSE(Prefs().Has("UtmAdNetworkField"));
}

TEST_F(AnalyticsTest, EveryTuningValueBecomesAUserPropertyInEitherKindOfBuild) {
  const auto expectAll = [&](const std::map<std::string_view, std::string>& changed) {
    const std::vector<std::string> properties = UserProperties();
    for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) {
      const auto value = changed.find(entry.key);
      EXPECT_THAT(properties,
                  Contains(fmt::format("product {}={}",
                                       FirebaseRemoteConfigKeysExtensions::FilterForAmplitude(entry.key),
                                       value == changed.end() ? entry.defaultText : value->second)));
    }
  };
  Relaunch();
  Wait(7.5);
  expectAll({});

  RelaunchWithRemote(R"({"inter_ad_freq_seconds": 45})");
  // Properties of earlier launches would satisfy Contains too, so the file is removed and only
  // what is written from here on can match.
  std::filesystem::remove(folder / "events.jsonl");
  Wait(7.5);
  expectAll({{"inter_ad_freq_seconds", "45"}});
}

TEST_F(AnalyticsTest, TimeStandsStillWhileTheSocialServiceCoversTheGame) {
  OpenCounter();
  EXPECT_EQ(Joined("social"), "activation");
  auto& social = dynamic_cast<services::LocalSocial&>(Use<services::SocialService>());
  social.SetCoversGame(true);
  EXPECT_EQ(Use<Clock>().TimeScale(), 0);
  social.SetCoversGame(false);
  EXPECT_EQ(Use<Clock>().TimeScale(), 1);
}

TEST_F(AnalyticsTest, TheEventFileIsCappedAndKeepsWholeLines) {
  constexpr auto Cap = services::EventJournal::MaxFileBytes;
  // Each text alone takes a tenth of the cap and the rest of the line comes on top, so nine of
  // these events fit in a file and a tenth does not. The 25 events fall into 0 to 8, 9 to 17 and
  // 18 to 24; the first group is dropped and 9 + 7 = 16 remain.
  for (int i = 0; i < 25; ++i) {
    Use<services::EventJournal>().RecordEvent("product", "A \"long\"\none",
                                              {{"text", std::string(Cap / 10, 'x')}, {"index", i}});
  }
  Use<services::EventJournal>().Flush();
  std::vector<int> kept;
  for (const char* name : {"events.old.jsonl", "events.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(folder / name), Cap);
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);) {
      // The game's own events are there too.
      const Json entry = Json::Parse(line);
      // The quotes and the line break in the name must be escaped in the file; a raw break would
      // cut the entry in two and it would fail to parse.
      if (entry.TextAt("event") == "A \"long\"\none") kept.push_back(entry.At("params").At("index").AsInt());
    }
  }
  EXPECT_EQ(kept.size(), 16u);
  EXPECT_EQ(kept.back(), 24);
}

TEST_F(AnalyticsTest, TheDriveToolListsEachEventOnce) {
  OpenCounter();
  AnalyticsManager::Find().LevelStarted(3);
  EXPECT_EQ(Command("events").At("events"),
            Json::Parse(R"([{"name": "Level Started", "params": {"level": 3}, "service": "product"}])"));
  // The first command has used up the events, so a further one finds none, even with all.
  EXPECT_THAT(Command("events all").At("events").AsArray(), IsEmpty());
}

TEST(GenerationInterface, WritesAnOperationAndAConstantForEachRow) {
  const TempFolder folder;
  // After name, event and description the columns come in threes for the parameters: name, type,
  // description. Won leaves its second three empty, and the generator has to pass over them and go
  // on to by. The rows also end differently, in CRLF and in LF, and Quit stops after three
  // columns, giving an operation without parameters.
  const GenerationInterface generator{
      folder.Write("events.tsv",
                   "header\r\nWon\tLevel Won\tA "
                   "win.\tlevel\tint\tWhich.\t\t\t\tby\tstd::string\tWho.\r\nQuit\tQuit\tAn end.\n")};
  generator.StartGenerations(folder.Path());
  const auto output = folder / "Packages/QuillmarAnalyticsPackage/Runtime/EventsInterface";
  EXPECT_THAT(ReadFile(output / "IAnalytics.h").value(),
              testing::AllOf(HasSubstr("virtual void Won(int level, std::string by) = 0;"),
                             HasSubstr("/// An end.\n  virtual void Quit() = 0;")));
  EXPECT_THAT(ReadFile(output / "Events.h").value(), HasSubstr("char Won[] = \"Level Won\";"));
}

}  // namespace
}  // namespace dorvane
