#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class StorageTest : public EngineTest {
 protected:
  ~StorageTest() override { runtime.reset(); }

  Preferences& Launch(const fs::path& path) {
    Relaunch();
    runtime->Install<DataFolder>(path);
    return Use<Preferences>();
  }
  Preferences& Launch() { return Launch(folder.Path()); }
  Json OnDisk() { return Json::Parse(ReadFile(file).value_or("null")); }

  /// Runs `work` in a process of its own, and tells whether a signal ended it.
  bool IsKilledIn(const std::function<void()>& work) {
    runtime.reset();
    const pid_t child = fork();
    if (child == 0) {
      work();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  TempFolder folder;
  fs::path file = folder / Preferences::FileName;
};

TEST_F(StorageTest, PreferencesKeepTheirKindsAcrossLaunches) {
  Preferences& first = Launch();
  first.SetInt("int", INT_MIN);
  first.SetFloat("whole float", 5);
  first.SetFloat("float", 0.1f);
  first.SetFloat("not a number", NAN);
  first.SetString("text", "\"日本\"\n");
  first.SetInt("removed", 1);
  RunFrames(1);
  first.Remove("removed");

  Preferences& second = Launch();
  EXPECT_EQ(second.GetInt("int"), INT_MIN);
  EXPECT_EQ(second.GetFloat("whole float"), 5);
  EXPECT_EQ(second.GetFloat("float"), 0.1f);
  EXPECT_EQ(second.GetFloat("not a number", 2), 2);
  EXPECT_EQ(second.GetString("text"), "\"日本\"\n");
  EXPECT_FALSE(second.Has("removed"));
  EXPECT_EQ(second.GetInt("text", 7), 7);
}

TEST_F(StorageTest, ChangesLandAtTheEndOfTheirFrameAndBeforeAPause) {
  Launch().SetInt("a", 1);
  Use<DataFolder>().Flush();
  EXPECT_TRUE(OnDisk().IsNull());
  RunFrames(1);
  Use<DataFolder>().Flush();
  EXPECT_EQ(OnDisk().Dump(), R"({"a":1})");

  Trackable listener;
  Use<Device>().pauseChanged.Subscribe(listener, [](bool) { Use<Preferences>().SetInt("a", 2); });
  Use<Device>().SetPaused(true);
  EXPECT_EQ(OnDisk().Dump(), R"({"a":2})");
}

TEST_F(StorageTest, AWriteKilledAtAnyStepOrByteLeavesTheOldStateOrTheNew) {
  const std::string before = R"({"Currency":100,"Level":1})", after = R"({"Currency":2500,"Level":2})";
  std::vector<std::string> states;
  for (bool killed = true; killed;) {
    ReplaceFile(file, before);
    killed = IsKilledIn([&] {
      size_t stepsLeft = states.size();
      ReplaceFile(file, after, [&] { stepsLeft-- == 0 && raise(SIGKILL); });
    });
    states.push_back(Launch().All().Dump());
  }
  EXPECT_THAT(states, ElementsAre(before, before, before, before, after, after));

  // The system kills a process in the middle of the write that passes its limit.
  ReplaceFile(file, before);
  for (rlim_t bytes = 0; bytes < after.size(); bytes += 5) {
    ASSERT_TRUE(IsKilledIn([&] {
      const rlimit size{bytes, bytes}, noDump{};
      setrlimit(RLIMIT_CORE, &noDump);
      setrlimit(RLIMIT_FSIZE, &size);
      signal(SIGXFSZ, SIG_DFL);
      ReplaceFile(file, after);
    }));
    EXPECT_EQ(Launch().All().Dump(), before);
  }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
  Launch().SetInt("Level", 4);
  Launch().SetInt("Level", 5);
  Relaunch();
  folder.Write(Preferences::FileName, R"({"Level":)");
  EXPECT_EQ(Launch().GetInt("Level"), 4);
  EXPECT_EQ(Launch().GetInt("Level"), 4);

  folder.Write(Preferences::FileName, "[]");
  Launch().SetInt("Level", 1);
  EXPECT_EQ(Launch().GetInt("Level"), 1);
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), R"({"Level":)");
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged2"), "[]");

  folder.Write(Preferences::FileName, R"({"Level":9,"Currency":99999999999,"Loop":null})");
  EXPECT_EQ(Launch().All().Dump(), R"({"Level":9})");
}

TEST_F(StorageTest, FailingWritesLogOnceLeaveTheOldSaveWholeAndAreTriedAgain) {
  Launch().SetInt("Level", 4);
  Preferences& preferences = Launch();
  // Unlike a permission, this stops the superuser too.
  fs::create_directory(folder / "preferences.json.new");
  for (int level = 5; level <= 7; ++level) {
    preferences.SetInt("Level", level);
    RunFrames(1);
    Use<DataFolder>().Flush();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(OnDisk().At("Level"), 4);

  fs::remove(folder / "preferences.json.new");
  EXPECT_EQ(Launch().GetInt("Level"), 7);
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsOneErrorAndPlayGoesOn) {
  Launch(folder.Write("a file", "") / "saves").SetInt("Level", 2);
  RunFrames(2);
  EXPECT_EQ(Use<Preferences>().GetInt("Level"), 2);
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StorageTest, ASecondCopyReadsTheSavesButLeavesThemToTheFirst) {
  DataFolder first(folder.Path());
  first.Save(Preferences::FileName, R"({"Level":3})");
  first.Flush();

  Preferences& second = Launch();
  EXPECT_EQ(second.GetInt("Level"), 3);
  second.SetInt("Level", 1);
  Relaunch();
  EXPECT_EQ(OnDisk().At("Level"), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another copy")));
}

TEST_F(StorageTest, AMissingOrBrokenAssetIsNamed) {
  folder.Write("levels/1.json", "{");
  const Resources resources(folder.Path());
  EXPECT_THAT(resources.List("levels"), ElementsAre("levels/1.json"));
  EXPECT_THAT([&] { resources.Table("levels/1.json"); },
              testing::ThrowsMessage<JsonError>(HasSubstr("1.json")));
  EXPECT_THAT([&] { resources.Text("levels/2.json"); },
              testing::ThrowsMessage<MissingAsset>(HasSubstr("2.json")));
}

}  // namespace
}  // namespace engine
