// The real binary, as a player starts it.
#include <csignal>

#include "engine/storage/files.h"
#include "support/game_test.h"
#include "support/virtual_display.h"

namespace dorvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr glm::ivec2 WindowSize{270, 480};

// The channel that differs most decides, and alpha is not compared: 0.50 is near 0.54 but not
// 0.56.
bool IsNear(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.05f;
}

// Runs the built program as a process of its own, next to the scripted game of GameTest. Its data
// goes below `home`, a temporary folder, so it finds no earlier saves.
class ProgramTest : public GameTest {
 protected:
  /// Starts `program` with no display and a sound driver that plays nothing, unless `variables` say
  /// otherwise.
  std::unique_ptr<Process> Start(const std::vector<std::string>& variables,
                                 const std::vector<std::string>& arguments = {},
                                 const std::string& program = Process::Built("dorvane")) const {
    // Written as arguments of env: -u removes a variable and NAME=value sets one. The removals
    // have to stand before the first assignment.
    std::vector<std::string> command{"-u",
                                     "DISPLAY",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     "-u",
                                     "SDL_VIDEODRIVER",
                                     "LC_ALL=C",
                                     "LANG=C",
                                     "ALSOFT_DRIVERS=null",
                                     "XDG_DATA_HOME=" + home.Path().string()};
    // After the defaults, so that a later value wins: a test's DISPLAY is set despite the removal,
    // and its ALSOFT_DRIVERS replaces "null".
    command.insert(command.end(), variables.begin(), variables.end());
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<Process>(command);
  }

  static void ExpectOneLineFailure(const std::unique_ptr<Process>& game, const std::string& words) {
    EXPECT_THAT(game->Wait(), testing::AnyOf(1, 2)) << words;
    // MatchesRegex has to match the whole log, so a second line, or a line without the "error: "
    // in front, fails the test.
    EXPECT_THAT(game->Log(), AllOf(MatchesRegex("error: [^\n]*\n"), HasSubstr(words)));
  }

  TempFolder home;
};

TEST_F(ProgramTest, ANewPlayerWinsTheFirstLevelWithTheMouse) {
  // A scripted launch tells where a fresh install shows its first button, and in what colour, and where the
  // win screen has its way on.
  options.size = WindowSize;
  Relaunch();
  // Without this entry the launch meets the notice that a new player sees, as the real program
  // will with its empty folder.
  Prefs().Remove("GDPRSigned");
  WaitUntilShown("Button_Play");
  Wait(1);
  const Rect button = Player().FindShown("Button_Play")->rect;
  // Near the left end and off the middle line, away from the centre where a caption would change
  // the colour. For a button 100 wide at x 85 this is x 95.
  const glm::ivec2 spot(button.x + button.width * 0.1f, button.y + button.height * 0.6f);
  const Color buttonColor = Shoot().picture.At(spot.x, spot.y);
  TapWhenReady("Button_Play");
  ASSERT_EQ(Command("autoplay").At("result").AsString(), "won");
  WaitUntilShown("Button_NoThanks");
  Wait(3);
  // Both runs use the same window size, so places measured here hold for the real program too.
  const glm::ivec2 noThanks(Player().FindShown("Button_NoThanks")->rect.Center());

  const VirtualDisplay display(WindowSize);
  // Replaces the silent driver with a name that offers none, which leads to the "runs silent"
  // expected in the log at the end.
  const auto game = Start({display.Variable(), "ALSOFT_DRIVERS=none"},
                          {"--size", fmt::format("{}x{}", WindowSize.x, WindowSize.y)});
  auto showsButton = [&] { return IsNear(display.At(spot), buttonColor); };
  // The button's colour at that spot is the sign that the program has started and drawn its first
  // screen.
  ASSERT_TRUE(Eventually(showsButton)) << game->Log();

  const glm::ivec2 center(button.Center());
  const std::filesystem::path saves = home / "dorvane";
  // Again and again, since the notice ignores presses until the services are up.
  ASSERT_TRUE(Eventually([&] {
    display.Input(
        {"mousemove", std::to_string(center.x), std::to_string(center.y), "click", "1", "sleep", "0.3"});
    // Both must hold: the button has gone from the screen, and the consent is on disk. The file
    // may not exist yet, hence the empty text in its place.
    return !showsButton() &&
           ReadFile(saves / Preferences::FileName).value_or("").find("\"GDPRSigned\":1") != std::string::npos;
  })) << game->Log();

  // The first level has no gap: presses of a second take the hero on to the finish, however he lands.
  const glm::ivec2 middle = WindowSize / 2;
  // Moves off the button first, so that the long presses land in the middle of the level.
  display.Input({"mousemove", std::to_string(middle.x), std::to_string(middle.y)});
  ASSERT_TRUE(Eventually([&] {
    display.Input({"mousedown", "1", "sleep", "1", "mouseup", "1", "sleep", "2"});
    // The real program cannot be asked for its state, so the journal it writes tells when the
    // level is over.
    return ReadFile(saves / "events.jsonl").value_or("").find("\"Level Finished\"") != std::string::npos;
  })) << game->Log();
  ASSERT_TRUE(Eventually([&] {
    display.Input(
        {"mousemove", std::to_string(noThanks.x), std::to_string(noThanks.y), "click", "1", "sleep", "3"});
    // The saved level number shows that the win was kept and the player moved on.
    return ReadFile(saves / Preferences::FileName).value_or("").find("\"Level\":2") != std::string::npos;
  })) << game->Log();

  // A request to end must lead to an orderly exit with code 0. The log is read after Wait, when it
  // is complete.
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0);
  EXPECT_THAT(game->Log(), AllOf(HasSubstr("runs silent"), testing::Not(HasSubstr("error"))));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotRun) {
  ExpectOneLineFailure(Start({}, {"--fly"}), "--fly");
  ExpectOneLineFailure(Start({}, {"--size", "540"}), "540");
  // Start has removed both display variables, so there is nowhere to open a window.
  ExpectOneLineFailure(Start({}), "no display");

  const VirtualDisplay display(WindowSize);
  // Names a driver list that does not exist, so EGL finds no driver although the display itself
  // works.
  ExpectOneLineFailure(Start({display.Variable(), "__EGL_VENDOR_LIBRARY_FILENAMES=/none"}), "OpenGL ES 3");

  // A copy of the program in a folder without assets fails on the missing folder. Once an empty
  // one is there, it gets further and must name what is missing inside.
  const std::filesystem::path strayCopy = home / "game";
  std::filesystem::copy_file(Process::Built("dorvane"), strayCopy);
  ExpectOneLineFailure(Start({display.Variable()}, {}, strayCopy), "assets folder");
  std::filesystem::create_directory(home / "assets");
  ExpectOneLineFailure(Start({display.Variable()}, {}, strayCopy), "is missing");
}

}  // namespace
}  // namespace dorvane
