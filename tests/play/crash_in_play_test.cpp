// The crash test of crash_test.cpp, with the game's own files: a launch that fetches new remote values,
// sends the user properties, buys No-Ads and wins a level has its file operations stopped after the Nth, as
// if the power had gone then, and the next launch must find each save in its old state or its new one, with
// its backup whole beside it. The short form stops at a dozen points spread over the launch;
// DORVANE_LONG_TESTS=1 stops at every one.
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"
#include "services/remote_config/remote_config_service.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

const bool Long = std::getenv("DORVANE_LONG_TESTS") != nullptr;

constexpr char RemoteKey[] = "inter_ad_freq_seconds";
const std::vector<std::string> Saves{"SavedData/MissionsForDayContainer.dat",
                                     "consent.json",
                                     "preferences.json",
                                     "remote_config.json",
                                     "store_receipts.json",
                                     "user_properties.json"};

struct State {
  int level;
  bool noAds;
  std::string remoteValue;
};

class CrashInPlayTest : public LevelTest {
 protected:
  State Look() {
    WaitUntil([] { return Control::Instance && !FindWithTag("LoadingCanvas"); });
    return {Prefs().GetInt("Level"), ToolsFinder::Find().GetIAPManager().IsPurchased(IAPProduct::NoAds),
            Use<services::RemoteConfigService>().GetValue(RemoteKey).text};
  }

  /// The launch under test: new remote values, No-Ads bought, a level won. Once its disk has stopped, it may
  /// see no saves at all, and be held up on the privacy notice; that launch is as good as over then.
  void Play() {
    WaitUntil([] { return Control::Instance && !FindWithTag("LoadingCanvas"); });
    WaitUntilSettled();
    ClearPopUps();
    ToolsFinder::Find().GetIAPManager().BuyProduct(IAPProduct::NoAds, IAPProductCartType::StartScreen, {});
    TapWhenReady("Button_StoreBuy");
    WaitUntil([] { return ToolsFinder::Find().GetIAPManager().IsPurchased(IAPProduct::NoAds); });
    if (!Autoplay().won) throw std::runtime_error("the level is lost");
    TapWhenReady("Button_NoThanks");
    Wait(8);
  }
};

TEST_F(CrashInPlayTest, ARelaunchFindsEachSaveInItsOldStateOrItsNewAfterAStopAtAnyOperation) {
  const TempFolder sound;
  options.dataFolder = sound.Path();
  RelaunchWithRemote(fmt::format(R"({{"{}": 45}})", RemoteKey));
  Prefs().SetInt("GDPRSigned", 1);
  StartLevel(4);
  Wait(8);
  Relaunch();
  const State before = Look();
  ASSERT_EQ(before.remoteValue, "45");
  ASSERT_FALSE(before.noAds);
  options.dataFolder = folder.Path();
  Relaunch();
  TakeErrors();

  /// Plays the launch under test on a copy of the saves, its operations stopped after `stop` of them when
  /// that is not negative, and checks the next launch. Returns how many operations the launch made.
  const auto crash = [&](std::int64_t stop) {
    SCOPED_TRACE(fmt::format("stopped after {} operations", stop));
    const TempFolder copy;
    fs::copy(sound.Path(), copy.Path(), fs::copy_options::recursive);
    options.dataFolder = copy.Path();
    options.remoteFile = copy.Write("values.json", fmt::format(R"({{"{}": 50}})", RemoteKey));
    auto counted = std::make_shared<FileOperations>();
    if (stop >= 0) counted->StopAfter(stop);
    options.fileOperations = counted;
    Relaunch();
    try {
      Play();
    } catch (const std::runtime_error& error) {
      EXPECT_GE(stop, 0) << error.what();
    }
    // The launch ends here, its last saves stopped too: the power went.
    options.fileOperations = nullptr;
    Relaunch();
    TakeErrors();

    const State after = Look();
    EXPECT_TRUE(after.level == before.level || after.level == before.level + 1) << after.level;
    EXPECT_TRUE(after.remoteValue == "45" || after.remoteValue == "50") << after.remoteValue;
    if (stop < 0) {
      EXPECT_EQ(after.level, before.level + 1);
      EXPECT_TRUE(after.noAds);
      EXPECT_EQ(after.remoteValue, "50");
    }
    // Each save whole twice over once a launch has loaded it; only the receipts were not there before.
    Use<DataFolder>().Flush();
    for (const std::string& name : Saves) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(fs::exists(copy / name) || (name == "store_receipts.json" && !after.noAds));
      EXPECT_EQ(ReadFile(copy / name), ReadFile(BackupOf(copy / name)));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    options.dataFolder = folder.Path();
    Relaunch();
    return counted->Done();
  };

  const std::int64_t operations = crash(-1);
  const std::int64_t step = Long ? 1 : std::max<std::int64_t>(1, operations / 12);
  int points = 0;
  for (std::int64_t stop = 0; stop < operations; stop += step, ++points) crash(stop);
  fmt::print("The launch made {} file operations, and was stopped after {} different numbers of them.\n",
             operations, points);
  EXPECT_GT(operations, 20);
}

}  // namespace
}  // namespace dorvane
