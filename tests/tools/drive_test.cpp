/*
 * Checks the drive tool's commands in two ways: by running the built program on a script and
 * parsing one JSON answer per line of output, and by giving single lines to the game inside the
 * test. A refused command answers with an error text, which the tests look at to tell why.
 */
#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "support/process.h"

namespace dorvane {
namespace {

using testing::HasSubstr;

class DriveTest : public GameTest {
 protected:
  std::string ErrorOf(std::string_view line) {
    return drive::RunCommand(Player(), line).At("error").AsString();
  }

  std::vector<Json> RunScript(std::string_view script) {
    // Each call starts a new process on the same folder, so a later script sees what an earlier
    // one saved.
    Process tool({Process::Built("dorvane-drive"), "--data", folder / "tool", "--size", "270x480"}, script);
    EXPECT_EQ(tool.Wait(), 0) << tool.Log();
    std::vector<Json> answers;
    std::istringstream output(tool.Output());
    for (std::string line; std::getline(output, line);) answers.push_back(Json::Parse(line));
    return answers;
  }
};

TEST_F(DriveTest, AnswersEachLineAndSavesAtTheEndOfInput) {
  const std::filesystem::path png = folder / "a shot.png";
  const std::vector<Json> answers = RunScript(
      fmt::format("tree\nset Motto \"two words\"\njump\nwait 0.1\ntree\nshot {}\nerrors", png.string()));
  // One answer for each of the seven lines, so an index below is a line's place in the script: 2
  // is "jump", which is refused while the lines after it still run.
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_THAT(answers[0].At("objects").AsArray(), testing::IsEmpty())
      << "the game starts when time first passes";
  EXPECT_FALSE(answers[2].At("ok").AsBool());
  EXPECT_THAT(answers[4].At("objects").AsArray(), testing::Not(testing::IsEmpty()));
  EXPECT_GT(answers[5].At("draw_calls").AsInt(), 0);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  EXPECT_EQ(answers[6].Dump(), R"({"errors":[],"ok":true})");

  // This second process can know the words only from what the first one saved.
  EXPECT_EQ(RunScript("prefs").at(0).At("prefs").At("Motto").AsString(), "two words");
}

TEST_F(DriveTest, RefusesWhatItCannotDo) {
  for (const char* line : {"wait", "wait soon", "wait -1", "wait nan", "press 10", "move", "network maybe",
                           "set Key", "set Key {", "tap Nothing", "shot /no/such/folder/a.png"}) {
    EXPECT_NE(ErrorOf(line), "") << line;
  }
}

TEST_F(DriveTest, TapsOnlyWhatAFingerCouldReach) {
  int clicks = 0;
  Object& canvas = Object::Spawn("Test", {}, [&](Object& root) {
    Canvas::AddTo(root, 10000);
    for (const char* name : {"Button_Under", "Button_Over"}) {
      Object& button = root.AddChild(name);
      // Both buttons get the same size and no place of their own, so they overlap, with the later
      // child on top.
      button.Add<UiRect>().SetSize({400, 200});
      button.Add<Image>().catchesPointer = true;
      button.Add<Button>().clicked.Subscribe(root, [&] { ++clicks; });
    }
  });
  // Time that passes from here may load the game's scenes, which the canvas must outlive.
  Use<Scenes>().KeepAcrossLoads(canvas);
  Command("tap Button_Over");
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(ErrorOf("tap Test/Button_Under"), HasSubstr("covered"));

  const Json listed = Command("ui").At("items").AsArray().back();
  // The size of 400 by 200 is listed as 200 by 100, at half scale, and the centre is (170 + 100,
  // 430 + 50) = (270, 480).
  EXPECT_EQ(listed,
            Json::Parse(R"({"path":"Test/Button_Over","rect":[170.0,430.0,200.0,100.0],"tappable":true})"));

  canvas.Child("Button_Over").Require<Button>().interactable = false;
  EXPECT_THAT(ErrorOf("tap Button_Over"), HasSubstr("disabled"));
  // Still 1, as neither refused tap may reach a button.
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriveTest, AutoplayReportsOnlyAWinThatItPlayed) {
  const Json first = Command("autoplay");
  ASSERT_EQ(first.At("result").AsString(), "won");
  EXPECT_GT(first.At("seconds").AsDouble(), 1);
  EXPECT_THAT(first.At("holds").AsArray(), testing::Not(testing::IsEmpty()));
  // The first win leaves its screen up, and a second run must not report that win as its own.
  EXPECT_THAT(ErrorOf("autoplay"), HasSubstr("win screen is still up"));
}

}  // namespace
}  // namespace dorvane
