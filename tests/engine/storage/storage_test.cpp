/*
 * Writes saves into a real temporary folder, relaunches the engine over it and checks both what
 * the new launch reads and what lies on the disk. A changed preference waits in memory until its
 * frame or its launch ends, then goes through the data folder to the file and its backup. So most
 * tests change a value, relaunch to force it out, tamper with the files and launch again. Failures
 * are collected as errors, which a test that expects them takes in the order they came.
 */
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
  // The runtime goes first, because its last saves go to the folder, and the members of this class
  // are destroyed as soon as this body ends.
  ~StorageTest() override { runtime.reset(); }

  // The data folder is installed before the first use of the preferences, which load through it.
  // Treat the returned reference as good for one launch, and fetch it again after a relaunch.
  Preferences& Launch(const fs::path& path) {
    Relaunch();
    runtime->Install<DataFolder>(path);
    return Use<Preferences>();
  }
  Preferences& Launch() { return Launch(folder.Path()); }
  // A missing file reads as a JSON null, so a test can tell "nothing saved yet" from an empty
  // object.
  Json OnDisk() { return Json::Parse(ReadFile(file).value_or("null")); }

  /// Runs `work` in a process of its own, and tells whether a signal ended it.
  bool IsKilledIn(const std::function<void()>& work) {
    // A fork copies the calling thread alone, so the runtime is torn down before it. It stays down
    // afterwards: a caller must launch again before it uses the engine.
    runtime.reset();
    const pid_t child = fork();
    if (child == 0) {
      work();
      // Returning would carry on with the tests in a second process, and a plain exit would run
      // the handlers and flush the stream buffers copied from the parent.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  TempFolder folder;
  // Declared after the folder, since members are initialised in that order and this path is built
  // from it.
  fs::path file = folder / Preferences::FileName;
};

TEST_F(StorageTest, PreferencesKeepTheirKindsAcrossLaunches) {
  Preferences& first = Launch();
  first.SetInt("int", INT_MIN);
  first.SetFloat("whole float", 5);
  first.SetFloat("float", 0.1f);
  // JSON has no way to write this value, so the next launch must fall back to the caller's
  // default, 2.
  first.SetFloat("not a number", NAN);
  first.SetString("text", "\"日本\"\n");
  first.SetInt("removed", 1);
  RunFrames(1);
  // By now the key has been through a frame's save, so the removal must reach the disk as a change
  // of its own.
  first.Remove("removed");

  Preferences& second = Launch();
  EXPECT_EQ(second.GetInt("int"), INT_MIN);
  EXPECT_EQ(second.GetFloat("whole float"), 5);
  EXPECT_EQ(second.GetFloat("float"), 0.1f);
  EXPECT_EQ(second.GetFloat("not a number", 2), 2);
  EXPECT_EQ(second.GetString("text"), "\"日本\"\n");
  EXPECT_FALSE(second.Has("removed"));
  // A key that holds another kind counts as absent and gives the default.
  EXPECT_EQ(second.GetInt("text", 7), 7);
}

TEST_F(StorageTest, ChangesLandAtTheEndOfTheirFrameAndBeforeAPause) {
  Launch().SetInt("a", 1);
  // No frame has ended since the change, so there is nothing to flush yet, and no file appears.
  Use<DataFolder>().Flush();
  EXPECT_TRUE(OnDisk().IsNull());
  RunFrames(1);
  Use<DataFolder>().Flush();
  EXPECT_EQ(OnDisk().Dump(), R"({"a":1})");

  Trackable listener;
  Use<Device>().pauseChanged.Subscribe(listener, [](bool) { Use<Preferences>().SetInt("a", 2); });
  // The listener changes a value during the pause itself. The file must hold it as soon as this
  // call returns, with no frame or flush to help, so the save has to come after the listeners.
  Use<Device>().SetPaused(true);
  EXPECT_EQ(OnDisk().Dump(), R"({"a":2})");
}

TEST_F(StorageTest, AWriteKilledAtAnyByteLeavesTheOldState) {
  const std::string before = R"({"Currency":100,"Level":1})", after = R"({"Currency":2500,"Level":2})";
  // The system kills a process in the middle of the write that passes its limit. crash_test.cpp stops a
  // save after each of its operations.
  ReplaceFile(file, before);
  // The new text is 27 bytes long, so the limits run 0, 5, 10, 15, 20 and 25. A limit of 27 or
  // more would let the write finish, and no signal would come.
  for (rlim_t bytes = 0; bytes < after.size(); bytes += 5) {
    ASSERT_TRUE(IsKilledIn([&] {
      const rlimit size{bytes, bytes}, noDump{};
      // This signal dumps core by default, and a limit of zero keeps the killed children from
      // leaving dumps behind.
      setrlimit(RLIMIT_CORE, &noDump);
      setrlimit(RLIMIT_FSIZE, &size);
      // Were the signal ignored, as a parent process may have left it, the write would fail with
      // an error instead of ending the child.
      signal(SIGXFSZ, SIG_DFL);
      ReplaceFile(file, after);
    }));
    EXPECT_EQ(Launch().All().Dump(), before);
  }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndItsBackupServesAndIsWrittenBack) {
  Launch().SetInt("Level", 4);
  Launch().SetInt("Level", 5);
  Relaunch();
  EXPECT_EQ(ReadFile(BackupOf(file)), R"({"Level":5})"
                                      "\n");
  // Cut off in the middle, this does not parse. The "[]" further down does parse but is no object,
  // and both count as damage.
  folder.Write(Preferences::FileName, R"({"Level":)");
  EXPECT_EQ(Launch().GetInt("Level"), 5);
  Relaunch();
  EXPECT_EQ(OnDisk().Dump(), R"({"Level":5})");
  EXPECT_EQ(Launch().GetInt("Level"), 5);

  folder.Write(Preferences::FileName, "[]");
  Launch().SetInt("Level", 1);
  EXPECT_EQ(Launch().GetInt("Level"), 1);
  // The second damaged file takes a numbered name, so the first is still there to look at.
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), R"({"Level":)");
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged2"), "[]");
}

TEST_F(StorageTest, AMissingFileIsRecoveredFromItsBackup) {
  Launch().SetInt("Level", 5);
  Relaunch();
  fs::remove(file);
  EXPECT_EQ(Launch().GetInt("Level"), 5);
  Relaunch();
  EXPECT_EQ(OnDisk().At("Level"), 5);
  // After a recovery, saving goes on as usual and renews the backup as well.
  Launch().SetInt("Level", 6);
  Relaunch();
  EXPECT_EQ(ReadFile(BackupOf(file)), R"({"Level":6})"
                                      "\n");
}

TEST_F(StorageTest, AFileOfAShapeThatTheGameNeverWritesIsDamaged) {
  const Preferences::Kinds kinds{{"Level", Preferences::Kind::Int}, {"Currency", Preferences::Kind::Int}};
  const auto launch = [&] {
    Relaunch();
    runtime->Install<DataFolder>(folder.Path());
    // Installed by hand with its kinds, which the fixture's launch does not pass.
    return runtime->Install<Preferences>(kinds).All().Dump();
  };
  const std::string good = R"({"Currency":300,"Level":12})";
  folder.Write(BackupOf(Preferences::FileName), good);
  // Against the declared kinds, a text, a list, a fraction and a number beyond 32 bits each fail.
  // An undeclared key still cannot hold null, an object or 1e300, which no float can. The last two
  // are no objects at all.
  for (const std::string shape :
       {R"({"Level":"twelve","Currency":[1,2]})", R"({"Level":"twelve"})", R"({"Level":12.5})",
        R"({"Level":12,"Currency":99999999999})", R"({"Level":12,"Loop":null})", R"({"Loop":1e300})",
        R"({"Loop":{}})", "12", R"("Level")"}) {
    SCOPED_TRACE(shape);
    folder.Write(Preferences::FileName, shape);
    EXPECT_EQ(launch(), good);
    Relaunch();
    EXPECT_EQ(OnDisk().Dump(), good);
    EXPECT_EQ(ReadFile(BackupOf(file)), good);
  }
  // Of a key whose kind is not known, a text or a float is as good as an integer.
  folder.Write(Preferences::FileName, R"({"Level":3,"Loop":"a","Zoom":0.5})");
  EXPECT_EQ(launch(), R"({"Level":3,"Loop":"a","Zoom":0.5})");
}

TEST_F(StorageTest, AFileLargerThanAnySaveIsDamaged) {
  Launch().SetInt("Level", 8);
  Relaunch();
  // The padding alone is one byte over the limit, or 100 MiB in the long form, so the whole file
  // is larger still.
  const std::size_t size = std::getenv("DORVANE_LONG_TESTS") ? 100 << 20 : DataFolder::MaxFileBytes + 1;
  folder.Write(Preferences::FileName, R"({"Level":1,"Pad":")" + std::string(size, 'x') + "\"}");
  EXPECT_EQ(Launch().GetInt("Level"), 8);
  Relaunch();
  EXPECT_EQ(OnDisk().At("Level"), 8);
  EXPECT_GT(fs::file_size(folder / "preferences.json.damaged"), size);

  // Nor is one saved.
  Launch().SetString("Pad", std::string(size, 'x'));
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("larger than"), HasSubstr("preferences.json")));
  EXPECT_EQ(Launch().GetInt("Level"), 8);
}

TEST_F(StorageTest, AFileThatCannotBeReadIsLeftAloneAndNotSavedOver) {
  Launch().SetInt("Level", 4);
  Launch().SetInt("Level", 5);
  Relaunch();
  fs::remove(BackupOf(file));
  // The backup gets an older level than the file, so that the value read tells which of them
  // served: 4 is the backup, 5 the file. Removing it first makes this a new file, which cannot
  // share its contents with the main one.
  folder.Write(BackupOf(Preferences::FileName), R"({"Level":4})");
  // A permission stops all but the superuser, which the tests may be.
  auto operations = std::make_shared<FileOperations>();
  operations->MakeUnreadable(file);
  Relaunch();
  runtime->Install<DataFolder>(folder.Path(), operations);
  Preferences& preferences = Use<Preferences>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
  EXPECT_EQ(preferences.GetInt("Level"), 4);
  preferences.SetInt("Level", 6);
  RunFrames(1);
  Use<DataFolder>().Flush();
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));

  // Level 6 was dropped: saving it would have replaced a file whose contents nobody had been able
  // to read.
  EXPECT_EQ(OnDisk().Dump(), R"({"Level":5})");
  EXPECT_FALSE(fs::exists(folder / "preferences.json.damaged"));
  EXPECT_EQ(Launch().GetInt("Level"), 5);
}

TEST_F(StorageTest, EachTimeSavingStopsWorkingItIsReportedAndOnceMoreAtTheEnd) {
  Launch().SetInt("Level", 4);
  Preferences& preferences = Launch();
  const auto play = [&](int level) {
    preferences.SetInt("Level", level);
    RunFrames(1);
    Use<DataFolder>().Flush();
  };
  // Unlike a permission or a full disk, this stops the superuser too.
  fs::create_directory(folder / "preferences.json.new");
  play(5);
  play(6);
  // Two saves failed but one error came. The save that succeeds below ends that run of failures,
  // so the next failure is reported anew.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(OnDisk().At("Level"), 4);

  fs::remove(folder / "preferences.json.new");
  play(7);
  EXPECT_EQ(OnDisk().At("Level"), 7);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  fs::create_directory(folder / "preferences.json.new");
  play(8);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  Relaunch();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("end of this launch"), HasSubstr("preferences.json"))));
  EXPECT_EQ(OnDisk().At("Level"), 7);

  fs::remove(folder / "preferences.json.new");
  EXPECT_EQ(Launch().GetInt("Level"), 7);
}

TEST_F(StorageTest, WithoutItsLockTheFolderIsNotWritten) {
  Launch().SetInt("Level", 4);
  auto operations = std::make_shared<FileOperations>();
  // Taking the lock now fails with an error, as on a file system without locks, rather than
  // because another copy holds it.
  operations->FailLocks(ENOLCK);
  Relaunch();
  runtime->Install<DataFolder>(folder.Path(), operations);
  EXPECT_FALSE(Use<DataFolder>().IsWritable());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be locked")));
  Use<Preferences>().SetInt("Level", 5);
  RunFrames(1);
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("end of this launch")));
  EXPECT_EQ(OnDisk().At("Level"), 4);
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsAnErrorAndPlayGoesOn) {
  // The parent of this path is a plain file, so the folder can never be made.
  Launch(folder.Write("a file", "") / "saves").SetInt("Level", 2);
  RunFrames(2);
  EXPECT_EQ(Use<Preferences>().GetInt("Level"), 2);
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("end of this launch")));
}

TEST_F(StorageTest, ASecondCopyReadsTheSavesButLeavesThemToTheFirst) {
  // This copy lives to the end of the test and so holds the lock throughout. Both copies are in
  // one process, so the lock must keep them apart there too.
  DataFolder first(folder.Path());
  first.Save(Preferences::FileName, R"({"Level":3})");
  first.Flush();

  Preferences& second = Launch();
  EXPECT_EQ(second.GetInt("Level"), 3);
  second.SetInt("Level", 1);
  Relaunch();
  EXPECT_EQ(OnDisk().At("Level"), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another copy"), HasSubstr("end of this launch")));
}

TEST_F(StorageTest, AMissingOrBrokenAssetIsNamed) {
  folder.Write("levels/1.json", "{");
  const Resources resources(folder.Path());
  // Listing does not parse, so the broken file is listed and fails when it is read as a table.
  EXPECT_THAT(resources.List("levels"), ElementsAre("levels/1.json"));
  EXPECT_THAT([&] { resources.Table("levels/1.json"); },
              testing::ThrowsMessage<JsonError>(HasSubstr("1.json")));
  EXPECT_THAT([&] { resources.Text("levels/2.json"); },
              testing::ThrowsMessage<MissingAsset>(HasSubstr("2.json")));
}

}  // namespace
}  // namespace engine
