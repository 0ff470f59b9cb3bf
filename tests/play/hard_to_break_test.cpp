// The game under abuse. These are the short forms; DORVANE_LONG_TESTS=1 gives the long ones.
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "drive/monkey.h"
#include "engine/storage/data_folder.h"
#include "game/levels/game_manager.h"
#include "support/level_test.h"
#include "support/process.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

// Set before main() runs, so the variable must be in the environment when the program starts. Its
// value does not matter: even 0 turns the long forms on.
const bool Long = std::getenv("DORVANE_LONG_TESTS") != nullptr;

struct StartingSave {
  const char* name;
  int level, diamonds, keys;
};

class MonkeyTest : public LevelTest, public testing::WithParamInterface<StartingSave> {
 protected:
  /// The products that the shops have saved as got.
  static int ProductsGot() {
    const Json all = Prefs().All();
    // A product counts by the ending of its key and the exact value 1, so one that is saved as 0
    // is left out.
    return static_cast<int>(std::ranges::count_if(all.AsObject(), [](const auto& entry) {
      return entry.first.ends_with("Bought") && entry.second == Json(1);
    }));
  }
};

TEST_P(MonkeyTest, BreaksNothingAndAlwaysFindsAWayBackIntoALevel) {
  const StartingSave& save = GetParam();
  // Level 0 is the mark for a fresh start: the consent is taken away, and the other numbers of the
  // row are not used.
  if (save.level == 0) {
    Prefs().Remove("GDPRSigned");
  } else {
    Prefs().SetInt("Level", save.level);
    Prefs().SetInt("Currency", save.diamonds);
    Prefs().SetInt("ChestRoomKeys", save.keys);
  }
  constexpr int MinutesInALaunch = 3;
  // The short form runs four minutes, so that exactly one relaunch, before the fourth, falls into
  // it. The long one relaunches after every third of its sixty.
  for (int minute = 0; minute < (Long ? 60 : MinutesInALaunch + 1); ++minute) {
    SCOPED_TRACE(fmt::format("minute {}", minute));
    if (minute > 0 && minute % MinutesInALaunch == 0) {
      // Carries the time reached so far into the next launch, which would otherwise begin at the
      // old date again.
      options.date = Use<Device>().LocalNow();
      Relaunch();
    }
    Player().RunFrames(1);
    // Each minute of each save has a seed of its own, such as 12002 for level 12 and minute 2, so
    // a failing one can be found again.
    drive::Monkey monkey(Player(), static_cast<std::uint64_t>(save.level * 1000 + minute));
    for (const double end = Use<Clock>().RealTime() + 60; Use<Clock>().RealTime() < end;) {
      // Taken before every single act, so that a fall in the balance must be matched by a product
      // got in that same act.
      const int balance = Prefs().GetInt("Currency"), got = ProductsGot();
      monkey.Act();
      ASSERT_GE(Prefs().GetInt("Currency"), 0);
      // Diamonds are spent only on something new.
      if (Prefs().GetInt("Currency") < balance) {
        ASSERT_GT(ProductsGot(), got);
      }
    }
    // The dump of the screen is made only when the assertion fails.
    ASSERT_TRUE(monkey.FindWayIntoLevel()) << Command("ui").Dump();
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest,
                         testing::Values(StartingSave{"Fresh", 0, 0, 0}, StartingSave{"Beginner", 4, 300, 2},
                                         StartingSave{"Booth", 12, 2500, 0},
                                         StartingSave{"Rich", 20, 900000, 3},
                                         StartingSave{"Veteran", 118, 40, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened gives an empty text, which SavedTick() takes for a save not yet
// written.
std::string Contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A missing or empty save, or one without the key, counts as 0, which gives the first round its
// starting point.
int SavedTick(const fs::path& folder) {
  const std::string text = Contents(folder / Preferences::FileName);
  const Json saved = text.empty() ? Json() : Json::Parse(text);
  return saved.Find("Tick") ? saved.At("Tick").AsInt() : 0;
}

TEST(Killed, TheGameComesBackWithAllThatHadReachedTheDisk) {
  const TempFolder folder;
  Random random(5);
  for (int kill = 0; kill < (Long ? 200 : 4); ++kill) {
    SCOPED_TRACE(kill);
    const int before = SavedTick(folder.Path());
    // Errors and preferences are printed before the first tick is set, so the output shows what
    // this launch loaded after the kill before it.
    std::string script = "set GDPRSigned 1\nwait 3\nerrors\nprefs\n";
    // The ticks go up by one, so the number on disk tells how far the game had got. 5000 are far
    // more than the goal of at most 20 needs, which keeps the game busy until it is killed.
    for (int tick = 1; tick <= 5000; ++tick) script += fmt::format("set Tick {}\nmonkey 1\n", before + tick);
    Process game({Process::Built("dorvane-drive"), "--data", folder.Path(), "--seed", std::to_string(kill)},
                 script);

    const int goal = before + random.Range(1, 20);
    ASSERT_TRUE(Eventually([&] { return SavedTick(folder.Path()) >= goal; }));
    // A random delay of up to 30 ms lets the kill strike at different moments, in the middle of a
    // write too.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30000)));
    game.Signal(SIGKILL);
    // 128 plus the number of the signal tells a killed game from one that had quit or crashed by
    // itself.
    EXPECT_EQ(game.Wait(), 128 + SIGKILL);

    EXPECT_GE(SavedTick(folder.Path()), goal);
    EXPECT_THAT(game.Output(), testing::HasSubstr(R"("errors":[])"));
    // The tick found on disk before this launch must be the one it loaded. In a first round there
    // is none, so it is enough that the preferences were printed.
    EXPECT_THAT(game.Output(),
                testing::HasSubstr(before > 0 ? fmt::format(R"("Tick":{})", before) : "prefs"));
  }
}

class DamagedSaveTest : public LevelTest {
 protected:
  /// Plays until every kind of save file has been written, and each once more, then quits.
  void MakeSaves() {
    for (int launch = 0; launch < 2; ++launch) {
      Prefs().SetInt("Currency", 777);
      StartLevel(4 + launch);
      Use<DataFolder>().Flush();
      ASSERT_TRUE(Autoplay().won);
      Relaunch();
    }
  }
};

TEST_F(DamagedSaveTest, EachFileCutShortOrFullOfRubbishIsReportedOnceAndCostsNothingElse) {
  MakeSaves();
  const TempFolder sound;
  // This copy stays whole. Each round damages one file in a further copy of its own, so damage
  // never adds up.
  fs::copy(options.dataFolder, sound.Path(), fs::copy_options::recursive);
  int tried = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sound.Path())) {
    if (entry.path().extension() != ".json" && entry.path().extension() != ".dat") continue;
    const std::string bytes = Contents(entry.path());
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string(300, '\xa7')}) {
      SCOPED_TRACE(entry.path().filename().string());
      const TempFolder copy;
      fs::copy(sound.Path(), copy.Path(), fs::copy_options::recursive);
      std::ofstream(copy.Path() / fs::relative(entry.path(), sound.Path()), std::ios::binary) << damaged;
      options.dataFolder = copy.Path();
      int reports = 0;
      // Must listen before the relaunch, because that is when the files are read. Only lines above
      // plain information that name the damaged file are counted.
      const LogListener listener([&](LogLevel level, const std::string& line) {
        reports += level != LogLevel::Info && line.find(entry.path().filename()) != std::string::npos;
      });
      Relaunch();
      // Has to hold whichever file is damaged.
      EXPECT_GE(Prefs().GetInt("Currency"), 777);
      StartLevel(5);
      EXPECT_EQ(reports, 1);
      // The game returns to its own folder before the copy goes out of scope at the end of the
      // round.
      options.dataFolder = folder.Path();
      Relaunch();
      ++tried;
    }
  }
  // Without this the test would pass if the search had found no file to damage.
  EXPECT_GE(tried, 2);
}

TEST_F(DamagedSaveTest, ValuesPastTheirRangeCountAsTheirDefaults) {
  const std::vector<std::vector<std::pair<const char*, int>>> saves{
      {{"Level", -3}, {"BladeSet", 99}, {"Loop", 99}, {"LastShopShelfIndex", 99}, {"ResultLevelStars", -1}},
      {{"Level", 7}, {"BladeSet", -2}, {"NumberCrystalLevel", 99}, {"Loop", INT_MAX}},
      {{"Level", 7}, {"NumberCrystalLevel", -1}, {"CurrentPlayerSkinType", 5}}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.front().second);
    Relaunch();
    for (const auto& [key, value] : save) Prefs().SetInt(key, value);
    // The first pair of each save has to be the level, since the expected next level comes from
    // it: -3 counts as 1, so the win must lead to 2.
    const int level = std::max(save.front().second, 1);
    WaitUntil([] { return Control::Instance && !FindWithTag("LoadingCanvas"); });
    WaitUntilSettled();
    ClearPopUps();
    ASSERT_TRUE(Autoplay().won);
    const Handle<GameManager> won = FindComponent<GameManager>();
    TapWhenReady("Button_NoThanks");
    // The old manager must be gone, or the one that is found could still belong to the level just
    // won.
    WaitUntil([&] { return Prefs().GetInt("Level") == level + 1 && !won && FindComponent<GameManager>(); });
    // Once the rating, 1.2 s in, has had its chance.
    Wait(2);
    ClearPopUps();
    TapWhenReady("Button_Shop");
    Wait(1.2);
    EXPECT_EQ(TextOf("ProductCountText"), "250") << "the shop opens on its first shelf";
    TapWhenReady("Button_Back");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(DamagedSaveTest, OnAFullDiskTheGameSaysSoAndOnceMoreAtTheEndAndPlaysOn) {
  MakeSaves();
  const std::string saved = Contents(options.dataFolder / Preferences::FileName);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // A size limit of 0 plays the full disk, since no file can grow under it. Only the soft limit is
  // lowered; with the hard one untouched it can be raised again below.
  const rlimit full{0, room.rlim_max};
  // A write past the limit raises this signal, which would end the process by default. Ignored, it
  // leaves the write to fail with an error that the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  StartLevel(6);
  // Only kept here and checked once the limit is lifted, since a report written to a file would
  // fail under it too.
  const bool won = Autoplay().won;
  Relaunch();
  setrlimit(RLIMIT_FSIZE, &room);

  EXPECT_TRUE(won);
  // Exactly two messages, however many saves were tried in between.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be saved"),
                                                 testing::HasSubstr("end of this launch")));
  // The failed saves must leave the last good file as it was, neither emptied nor cut short.
  EXPECT_EQ(Contents(options.dataFolder / Preferences::FileName), saved);
}

}  // namespace
}  // namespace dorvane
