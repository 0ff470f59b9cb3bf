/*
 * Checks how progress is kept, in preferences and in files. The first two tests put a raw value in
 * the preferences, change it through the wrapper and compare the result, including values that
 * normal play would not leave. The last saves and loads a small type through ClassSerializer, with
 * relaunches between the steps so that results must come from the disk.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/progress/base_game_wrapper.h"
#include "game/progress/class_serializer.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace dorvane {
namespace {

using ProgressTest = EngineTest;

TEST_F(ProgressTest, EachAmountAddsByItsOwnRule) {
  using Wrapper = IBaseGameWrapper;
  // Currency may be negative and stops at the limits of int instead of wrapping. Keys stay within
  // 0 to 3, and a negative saved count is taken as 0, so -7 + 1 gives 1. Chest progress falls to 0
  // on reaching 100, dropping the excess: 90 + 15 gives 0, not 5. A saved 500 is out of range and
  // counts as 0, so adding 10 gives 10.
  const struct {
    const char* key;
    void (Wrapper::*add)(int);
    int saved, delta, expected;
  } cases[]{
      {"Currency", &Wrapper::SetCurrencyAmount, 30, -50, -20},
      {"Currency", &Wrapper::SetCurrencyAmount, INT_MAX - 5, 100000, INT_MAX},
      {"Currency", &Wrapper::SetCurrencyAmount, -2, INT_MIN, INT_MIN},
      {"ChestRoomKeys", &Wrapper::SetChestRoomKeysAmount, 2, INT_MAX, 3},
      {"ChestRoomKeys", &Wrapper::SetChestRoomKeysAmount, 3, -3, 0},
      {"ChestRoomKeys", &Wrapper::SetChestRoomKeysAmount, -7, 1, 1},
      {"ChestBoxProgress", &Wrapper::SetChestBoxProgress, 90, 9, 99},
      {"ChestBoxProgress", &Wrapper::SetChestBoxProgress, 90, 15, 0},
      {"ChestBoxProgress", &Wrapper::SetChestBoxProgress, 90, INT_MAX, 0},
      {"ChestBoxProgress", &Wrapper::SetChestBoxProgress, 500, 10, 10},
  };
  BaseGameWrapper wrapper;
  for (const auto& [key, add, saved, delta, expected] : cases) {
    Use<Preferences>().SetInt(key, saved);
    (wrapper.*add)(delta);
    EXPECT_EQ(Use<Preferences>().GetInt(key), expected) << key << ": " << saved << " + " << delta;
  }
}

TEST_F(ProgressTest, TheLevelIsNeverBelowOne) {
  BaseGameWrapper wrapper;
  // Zero, negative and non-numeric saves count as level 1, so the next is 2, while INT_MAX has no
  // next level and stays. SetLevel(0) must then leave the result as it is.
  for (const auto& [saved, next] :
       {std::pair<Json, int>{0, 2}, {-3, 2}, {"five", 2}, {5, 6}, {INT_MAX, INT_MAX}}) {
    Use<Preferences>().Set("Level", saved);
    wrapper.SetNextLevel();
    wrapper.SetLevel(0);
    EXPECT_EQ(wrapper.GetCurrentLevel(), next) << saved.Dump();
  }
}

struct Note {
  std::string text;
  Json ToJson() const { return Json::Fields{{"text", text}}; }
  static Note FromJson(const Json& graph) { return {graph.At("text").AsString()}; }
};

TEST_F(ProgressTest, ABinarySaveIsReplacedWholeAndALoadCreatesNothing) {
  const TempFolder folder;
  // The folder is installed after Relaunch(), on the runtime that the rest of the step uses.
  const auto launch = [&] {
    Relaunch();
    runtime->Install<DataFolder>(folder.Path());
  };
  const ClassSerializer serializer("Notes", "SavedData");
  launch();
  EXPECT_ANY_THROW(serializer.GetDeserializingClass<Note>());
  launch();
  EXPECT_FALSE(serializer.ExistsSerializationFile());

  // Longer than the note that replaces it, so that any bytes left over from it would show in the
  // file.
  serializer.SerializingClass(Note{"the first, and much the longer"});
  EXPECT_TRUE(serializer.ExistsSerializationFile());
  launch();
  serializer.SerializingClass(Note{"short"});
  launch();
  // The file is plain CBOR: a map of one pair (a1), a four-byte key (64) and a five-byte value
  // (65).
  EXPECT_EQ(ReadFile(folder / "SavedData/Notes.dat"), "\xa1\x64text\x65short");
  EXPECT_EQ(serializer.GetDeserializingClass<Note>().text, "short");

  // The backup holds the last save too.
  folder.Write("SavedData/Notes.dat", Json(7).ToCbor());
  // The main file now holds the number 7, which decodes but is no Note, so the load has to turn to
  // the backup.
  EXPECT_EQ(serializer.GetDeserializingClass<Note>().text, "short");

  serializer.DeleteFile();
  serializer.DeleteFile("Other");
  launch();
  EXPECT_FALSE(serializer.ExistsSerializationFile());
  // Lets go of the temporary folder before `folder` is destroyed.
  Relaunch();
}

}  // namespace
}  // namespace dorvane
