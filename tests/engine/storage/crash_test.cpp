// The storage held to a database's standard: each kind of save, recovery among them, is stopped after each
// of its file operations in turn, as if the power had gone then, and a relaunch must find every file in its
// last good state or its new one, with a whole copy of it beside. DORVANE_LONG_TESTS=1 also kills the
// process at each of those points.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "engine/core/json.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const bool Long = std::getenv("DORVANE_LONG_TESTS") != nullptr;

/// A file's state: the version that it holds, or none.
using State = std::optional<int>;

std::string Version(int number) { return Json(Json::Fields{{"version", number}}).Dump(); }

/// As strict as the game's readers: anything but a version is damage.
int ReadVersion(const std::string& bytes) { return Json::Parse(bytes).At("version").AsInt(); }

State Loaded(DataFolder& data, const std::string& name) {
  State state;
  data.Load(name, [&](const std::string& bytes) { state = ReadVersion(bytes); });
  return state;
}

/// What a copy on the disk holds, when it is whole.
State Copy(const fs::path& path) {
  const auto bytes = ReadFile(path);
  return bytes ? State(ReadVersion(*bytes)) : std::nullopt;
}

struct Scenario {
  std::string name;
  /// Lays the disk out before the save.
  std::function<void(const TempFolder&, FileOperations&)> before;
  std::function<void(DataFolder&)> save;
  /// For each file, the states that may follow.
  std::map<std::string, std::set<State>> allowed;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

const char A[] = "a.json";
const char B[] = "SavedData/b.dat";

void Lay(const TempFolder& folder, const std::string& name, std::optional<std::string> main,
         std::optional<std::string> backup) {
  if (main) folder.Write(name, *main);
  if (backup) folder.Write(name + ".bak", *backup);
}

std::vector<Scenario> Scenarios() {
  return {
      {"AFirstSave",
       [](auto&, auto&) {},
       [](DataFolder& data) {
         data.Save(A, Version(1));
         data.Save(B, Version(1));
       },
       {{A, {std::nullopt, 1}}, {B, {std::nullopt, 1}}}},
      {"ASaveOverAnother",
       [](const TempFolder& folder, auto&) {
         Lay(folder, A, Version(1), Version(1));
         Lay(folder, B, Version(1), Version(1));
       },
       [](DataFolder& data) {
         data.Save(A, Version(2));
         data.Save(B, Version(2));
       },
       {{A, {1, 2}}, {B, {1, 2}}}},
      {"ThreeVersionsTwoInOneFrame",
       [](const TempFolder& folder, auto&) { Lay(folder, A, Version(1), Version(1)); },
       [](DataFolder& data) {
         data.Save(A, Version(2));
         data.Flush();
         data.Save(A, Version(3));
         data.Save(A, Version(4));
       },
       {{A, {1, 2, 3, 4}}}},
      {"ARemoval",
       [](const TempFolder& folder, auto&) { Lay(folder, A, Version(1), Version(1)); },
       [](DataFolder& data) { data.Remove(A); },
       {{A, {1, std::nullopt}}}},
      {"RecoveryOfADamagedFile",
       [](const TempFolder& folder, auto&) { Lay(folder, A, R"({"vers)", Version(1)); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {1}}}},
      {"RecoveryOfAMissingFile",
       [](const TempFolder& folder, auto&) { Lay(folder, A, std::nullopt, Version(1)); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {1}}}},
      {"RecoveryOfAFileOfTheWrongShape",
       [](const TempFolder& folder, auto&) { Lay(folder, A, R"({"version":"one"})", Version(1)); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {1}}}},
      {"ABackupForAFileWithNone",
       [](const TempFolder& folder, auto&) { Lay(folder, A, Version(1), std::nullopt); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {1}}}},
      {"ARepairOfADamagedBackup",
       [](const TempFolder& folder, auto&) { Lay(folder, A, Version(2), "{"); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {2}}}},
      {"ARepairOfABackupThatACutSaveLeftBehind",
       [](const TempFolder& folder, auto&) { Lay(folder, A, Version(2), Version(1)); },
       [](DataFolder& data) { Loaded(data, A); },
       {{A, {1, 2}}}},
      {"ASaveJustAfterRecovery",
       [](const TempFolder& folder, auto&) { Lay(folder, A, "\xa7\xa7", Version(1)); },
       [](DataFolder& data) {
         Loaded(data, A);
         data.Save(A, Version(2));
       },
       {{A, {1, 2}}}},
      {"ASaveOfAFileThatCannotBeRead",
       [](const TempFolder& folder, FileOperations& operations) {
         Lay(folder, A, Version(2), Version(1));
         operations.MakeUnreadable(folder / A);
       },
       [](DataFolder& data) {
         Loaded(data, A);
         data.Save(A, Version(3));
       },
       // The file as it was, beside its older backup.
       {{A, {1, 2}}}},
  };
}

class CrashTest : public EngineTest, public testing::WithParamInterface<Scenario> {
 protected:
  /// Lays the disk out, and runs the save with its operations stopped after `stop` of them, in this process
  /// or, `killed`, in a child that dies there. Returns how many operations the save made.
  std::int64_t SaveStoppedAfter(const TempFolder& folder, std::int64_t stop, bool killed) {
    const Scenario& scenario = GetParam();
    auto operations = std::make_shared<FileOperations>();
    scenario.before(folder, *operations);
    const auto run = [&] {
      if (killed) {
        operations->StopAfter(stop, [] { raise(SIGKILL); });
      } else {
        operations->StopAfter(stop);
      }
      DataFolder data(folder.Path(), operations);
      scenario.save(data);
    };
    if (!killed) {
      run();
      TakeErrors();
      return operations->Done();
    }
    runtime.reset();
    const pid_t child = fork();
    if (child == 0) {
      run();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    runtime = std::make_unique<Runtime>();
    // A child that was not killed had made all its operations before the stop.
    return WIFSIGNALED(status) ? FileOperations::Never : stop;
  }

  /// Relaunches twice, checking every file each time, and the two copies of each between the launches.
  void ExpectLastGoodStateOrNew(const TempFolder& folder) {
    const Scenario& scenario = GetParam();
    for (int launch = 0; launch < 2; ++launch) {
      SCOPED_TRACE(fmt::format("relaunch {}", launch + 1));
      {
        DataFolder data(folder.Path());
        for (const auto& [name, allowed] : scenario.allowed) {
          SCOPED_TRACE(name);
          const State state = Loaded(data, name);
          EXPECT_TRUE(allowed.contains(state)) << (state ? *state : -1);
          if (state) {
            data.Flush();
            EXPECT_EQ(Copy(folder / name), state);
            EXPECT_TRUE(allowed.contains(Copy(folder / (name + ".bak"))));
          }
        }
      }
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
  }

  /// Stops after every `every`th operation, from the first.
  void StopAtEachPoint(bool killed, std::int64_t every = 1) {
    std::int64_t points = 0;
    for (std::int64_t stop = 0;; stop += every) {
      SCOPED_TRACE(fmt::format("{} stopped after {} operations", GetParam().name, stop));
      const TempFolder folder;
      const std::int64_t done = SaveStoppedAfter(folder, stop, killed);
      ExpectLastGoodStateOrNew(folder);
      ++points;
      if (done <= stop) break;
    }
    std::cout << GetParam().name << ": " << points << " crash points\n";
    EXPECT_GE(points, 2);
  }
};

TEST_P(CrashTest, ARelaunchFindsTheLastGoodStateOrTheNewAfterAStopAtEachOperation) { StopAtEachPoint(false); }

// A kill costs a process, so the short form kills at every fifth operation.
TEST_P(CrashTest, ARelaunchFindsTheLastGoodStateOrTheNewAfterAKillAtEachOperation) {
  StopAtEachPoint(true, Long ? 1 : 5);
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashTest, testing::ValuesIn(Scenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
