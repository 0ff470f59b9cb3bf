// Every file that the game writes, damaged in each way that a disk or a hand can damage it, and the game
// relaunched on it and played on. What each case costs is printed as a table. These are the short forms:
// each damage of each file, and of its backup. DORVANE_LONG_TESTS=1 makes the huge files 100 MB.
#include <fstream>

#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/purchases/iap_manager.h"
#include "game/startup/tools_finder.h"
#include "services/analytics/event_journal.h"
#include "services/remote_config/remote_config_service.h"
#include "support/level_test.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

const bool Long = std::getenv("DORVANE_LONG_TESTS") != nullptr;

enum class Damage { Missing, Empty, Cut, Rubbish, WrongShape, Huge, Unreadable, Folder };
constexpr Damage Damages[] = {Damage::Missing,    Damage::Empty, Damage::Cut,        Damage::Rubbish,
                              Damage::WrongShape, Damage::Huge,  Damage::Unreadable, Damage::Folder};

const char* NameOf(Damage damage) {
  switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Cut: return "cut";
    case Damage::Rubbish: return "random bytes";
    case Damage::WrongShape: return "wrong shape";
    case Damage::Huge: return "huge";
    case Damage::Unreadable: return "unreadable";
    default: return "a folder";
  }
}

std::string Contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// What a player would miss.
struct Kept {
  int level = 0, diamonds = 0;
  bool noAds = false;
  std::string remoteValue;
  std::size_t userProperties = 0;
  std::string missions;

  std::vector<std::string> LostSince(const Kept& before) const {
    std::vector<std::string> lost;
    if (level < before.level) lost.push_back(fmt::format("level {} of {}", level, before.level));
    if (diamonds < before.diamonds)
      lost.push_back(fmt::format("diamonds {} of {}", diamonds, before.diamonds));
    if (before.noAds && !noAds) lost.push_back("the No-Ads purchase");
    if (remoteValue != before.remoteValue) lost.push_back("the kept remote values");
    if (userProperties < before.userProperties) lost.push_back("user properties");
    if (missions != before.missions) lost.push_back("the day's missions");
    return lost;
  }
};

class DamageTableTest : public LevelTest {
 protected:
  static constexpr char RemoteKey[] = "inter_ad_freq_seconds";

  Kept Look() {
    WaitUntil([] { return Control::Instance && !FindWithTag("LoadingCanvas"); });
    Use<DataFolder>().Flush();
    const auto properties = ReadFile(options.dataFolder / "user_properties.json");
    const Json parsed = Json::ParseOrNull(properties.value_or(""));
    return {Prefs().GetInt("Level"),
            Prefs().GetInt("Currency"),
            ToolsFinder::Find().GetIAPManager().IsPurchased(IAPProduct::NoAds),
            Use<services::RemoteConfigService>().GetValue(RemoteKey).text,
            parsed.IsObject() ? parsed.AsObject().size() : 0,
            Contents(options.dataFolder / "SavedData/MissionsForDayContainer.dat.bak")};
  }

  /// Two launches of a distribution build with a remote value: a level won in each, diamonds, No-Ads bought,
  /// the user properties sent.
  void MakeSaves() {
    RelaunchWithRemote(fmt::format(R"({{"{}": 45}})", RemoteKey));
    for (int launch = 0; launch < 2; ++launch) {
      Prefs().SetInt("Currency", 777 + launch);
      StartLevel(4 + launch);
      ASSERT_TRUE(Autoplay().won);
      if (launch == 0) {
        ToolsFinder::Find().GetIAPManager().BuyProduct(IAPProduct::NoAds, IAPProductCartType::StartScreen,
                                                       {});
        TapWhenReady("Button_StoreBuy");
        WaitUntil([] { return ToolsFinder::Find().GetIAPManager().IsPurchased(IAPProduct::NoAds); });
      }
      Wait(8);
      Relaunch();
    }
    // From here the remote source is down, so that the kept copy must serve.
    options.remoteFile = folder / "no-such-source.json";
    Relaunch();
  }

  void Apply(Damage damage, const fs::path& file, const std::shared_ptr<FileOperations>& operations) {
    const std::string bytes = Contents(file);
    const bool isCbor = file.string().find(".dat") != std::string::npos;
    const bool isRemote = file.filename().string().starts_with("remote_config");
    Random random(static_cast<std::uint64_t>(std::hash<std::string>()(file.string())));
    switch (damage) {
      case Damage::Missing: fs::remove(file); break;
      case Damage::Empty: std::ofstream(file, std::ios::binary | std::ios::trunc); break;
      case Damage::Cut:
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
        break;
      case Damage::Rubbish: {
        std::string rubbish(300, '\0');
        for (char& byte : rubbish) byte = static_cast<char>(random.Range(0, 255));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << rubbish;
        break;
      }
      case Damage::WrongShape: {
        const Json shape =
            isRemote ? Json::Parse("[1,2]") : Json::Parse(R"({"Level":"twelve","Currency":[1,2]})");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << (isCbor ? shape.ToCbor() : shape.Dump());
        break;
      }
      case Damage::Huge: {
        const std::size_t size = Long ? 100 << 20 : DataFolder::MaxFileBytes + 1;
        const Json huge = Json::Fields{{"Level", 1}, {"Pad", std::string(size, 'x')}};
        std::ofstream(file, std::ios::binary | std::ios::trunc) << (isCbor ? huge.ToCbor() : huge.Dump());
        break;
      }
      case Damage::Unreadable: operations->MakeUnreadable(file); break;
      case Damage::Folder:
        fs::remove(file);
        fs::create_directories(file / "inside");
        break;
    }
  }
};

/// Every file that the game writes, once it has played two launches as above.
const std::vector<std::string> Files{"SavedData/MissionsForDayContainer.dat",
                                     "SavedData/MissionsForDayContainer.dat.bak",
                                     "consent.json",
                                     "consent.json.bak",
                                     "events.jsonl",
                                     "lock",
                                     "preferences.json",
                                     "preferences.json.bak",
                                     "remote_config.json",
                                     "remote_config.json.bak",
                                     "store_receipts.json",
                                     "store_receipts.json.bak",
                                     "user_properties.json",
                                     "user_properties.json.bak"};

TEST_F(DamageTableTest, NamesEveryFileThatTheGameWrites) {
  MakeSaves();
  std::vector<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder)) {
    const std::string name = fs::relative(entry.path(), options.dataFolder).string();
    if (entry.is_regular_file() && name != "remote-values.json") written.push_back(name);
  }
  std::ranges::sort(written);
  EXPECT_EQ(written, Files);
}

class DamagedFileTest : public DamageTableTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedFileTest, EachDamageCostsNothingThatItsOtherCopyHolds) {
  MakeSaves();
  const fs::path sound = options.dataFolder;
  const fs::path name = GetParam();
  const bool isSave = name != "lock" && name != "events.jsonl";
  const Kept before = Look();
  ASSERT_TRUE(before.noAds);
  ASSERT_EQ(before.remoteValue, "45");
  ASSERT_GT(before.userProperties, 30u);
  ASSERT_FALSE(before.missions.empty());
  Relaunch();
  TakeErrors();

  std::vector<std::string> table;
  int lossy = 0;
  for (const Damage damage : Damages) {
    SCOPED_TRACE(NameOf(damage));
    const TempFolder copy;
    fs::copy(sound, copy.Path(), fs::copy_options::recursive);
    auto operations = std::make_shared<FileOperations>();
    Apply(damage, copy / name, operations);
    options.dataFolder = copy.Path();
    options.fileOperations = operations;
    int reports = 0;
    const LogListener listener([&](LogLevel level, const std::string& line) {
      reports += level != LogLevel::Info && line.find(copy / name) != std::string::npos;
    });

    // It comes back with what was saved, saying so.
    Relaunch();
    const Kept back = Look();
    const int reportsAtLaunch = reports;
    std::vector<std::string> lost = back.LostSince(before);
    // And plays on: a level won, and kept.
    WaitUntilSettled();
    ClearPopUps();
    const bool won = Autoplay().won;
    TapWhenReady("Button_NoThanks");
    WaitUntil([&] { return Prefs().GetInt("Level") == back.level + 1; });
    options.fileOperations = nullptr;
    Relaunch();
    const int levelAfter = Look().level;
    if (!won || levelAfter != back.level + 1) lost.push_back("the level won after the damage");
    options.dataFolder = folder.Path();
    Relaunch();
    const std::vector<std::string> errors = TakeErrors();

    const std::string cost = lost.empty() ? "nothing" : fmt::format("{}", fmt::join(lost, ", "));
    table.push_back(fmt::format("{:<42} {:<13} {} reports, {} errors, lost {}", name.string(), NameOf(damage),
                                reportsAtLaunch, errors.size(), cost));
    lossy += !lost.empty();
    // What was saved before the damage is never lost, and each damage to a save is reported once. A file
    // that cannot be read is not saved over, so the progress of that launch stays in memory: it says so with
    // an error, and once more at its end.
    const bool isHeld = damage == Damage::Unreadable && isSave && name.extension() != ".bak";
    const bool losesItsLaunch = isHeld && name == Preferences::FileName;
    if (losesItsLaunch) {
      EXPECT_THAT(lost, testing::ElementsAre("the level won after the damage"));
    } else {
      EXPECT_THAT(lost, testing::IsEmpty());
    }
    if (isHeld) {
      // A second at the end, when the launch had something to save there.
      EXPECT_GE(errors.size(), 1u);
    } else {
      EXPECT_THAT(errors, testing::IsEmpty());
    }
    if (isSave && !(damage == Damage::Unreadable && name.extension() == ".bak")) {
      EXPECT_EQ(reportsAtLaunch, 1);
    }
  }
  fmt::print("{} damage cases, {} of them lost something:\n{}\n", table.size(), lossy,
             fmt::join(table, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, testing::ValuesIn(Files), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
}  // namespace dorvane
