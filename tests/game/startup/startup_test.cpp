/*
 * Covers the game's start: finding tools by name, keeping one object across scene loads, updating
 * a list of objects and filling the loading bar. Expected failures are read back through
 * TakeErrors in the order in which they were logged. The bar's fixture spawns a new bar for each
 * run and times it by the clock between its start and load events.
 */
#include "content/kit/kit.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "game/progress/base_game_wrapper.h"
#include "game/startup/dont_destroy_on_load.h"
#include "game/startup/fake_loading.h"
#include "game/startup/life_cycle.h"
#include "game/startup/tools_finder.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;
using StartUpTest = EngineTest;

TEST_F(StartUpTest, TheLocatorRemembersWhatItFoundAndStopsOnWhatIsMissing) {
  auto& finder = Object::Spawn("Finder").Add<ToolsFinder>();
  EXPECT_ANY_THROW(finder.GetGameWrapper());
  EXPECT_TRUE(Use<Device>().HasCrashed());
  Object& host = Object::Spawn("GameWrapper");
  EXPECT_ANY_THROW(finder.GetGameWrapper());

  IBaseGameWrapper& wrapper = host.Add<BaseGameWrapper>();
  EXPECT_EQ(&finder.GetGameWrapper(), &wrapper);
  // Once found, the wrapper must still be returned while its object is inactive.
  host.SetActive(false);
  EXPECT_EQ(&finder.GetGameWrapper(), &wrapper);
  // The key already belongs to a wrapper, so asking for it as another type is the third kind of
  // failure. It relies on the successful lookups above.
  EXPECT_ANY_THROW(finder.FindTool<Object>("GameWrapper", "GameWrapper"));

  EXPECT_THAT(TakeErrors(), ElementsAre("GameObject with name GameWrapper and tool T is not found.",
                                        "Tool T is not found on gameObject GameWrapper.",
                                        "Tool with key GameWrapper is not T."));
}

TEST_F(StartUpTest, OnlyTheFirstKeptObjectLivesAndTheScreenSceneLoadsOnce) {
  int screenScenes = 0;
  Use<Scenes>().Register("ScreenScene", [&](Scene&) { ++screenScenes; });
  Use<Scenes>().Register("level", [](Scene& scene) {
    scene.AddRoot("Kept").SetTag("Kept").Add<DontDestroyOnLoad>();
    scene.AddRoot("Check").Add<LoadingScenesMonoBehaviour>();
  });
  Use<Scenes>().Load("level");
  RunFrames(1);
  // Kept to compare after the second load: the survivor must be this very object, and the newcomer
  // with the same tag must be gone.
  const Handle<Object> first = FindObject("Kept");
  // Waking the same object again must not load the screen scene a second time. A new load of
  // "level" brings a new "Check", which does, hence 2 at the end.
  RequireObject("Check").SetActive(false).SetActive(true);
  EXPECT_EQ(screenScenes, 1);

  Use<Scenes>().Load("level");
  RunFrames(2);
  EXPECT_THAT(FindAllWithTag("Kept"), ElementsAre(first));
  EXPECT_EQ(screenScenes, 2);
}

struct CountedUpdate : Updatable {
  explicit CountedUpdate(bool fails = false) : fails(fails) {}
  void Update() override {
    // Counted before the throw, so a failing update still shows that it was called.
    ++updates;
    if (fails) throw std::runtime_error("broken");
  }
  bool fails = false;
  int updates = 0;
};

TEST_F(StartUpTest, AnUpdateThatFailsLeavesTheOthersTheirFrame) {
  CountedUpdate failing(true), next;
  // The failing object comes first, so the other is reached only if the loop survives the
  // exception. The second round shows that the failing one is not dropped either.
  const std::vector<Updatable*> objects{&failing, &next};
  UpdateEach(objects);
  UpdateEach(objects);
  EXPECT_EQ(next.updates, 2);
  EXPECT_EQ(failing.updates, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken (in CountedUpdate)", "broken (in CountedUpdate)"));
}

class LoadingBarTest : public EngineTest, public Trackable {
 protected:
  /// Runs a bar to its end, and returns how long that took.
  double Run(float seconds, bool stepped) {
    Object& canvas = Object::Spawn("Canvas");
    Canvas::AddTo(canvas);
    bar = canvas.Add<FakeLoading>();
    bar->progressBar = ui::Bar(canvas, "Bar", White, {500, 50}).As<Slider>();
    bar->progressText = ui::Text(canvas, "Text", "WAIT", {}, {500, 50}).As<Label>();
    bar->loadingTime = seconds;
    bar->randomizeTime = stepped;
    std::vector<double> raisedAt;
    const auto note = [&] { raisedAt.push_back(Use<Clock>().Time()); };
    bar->startAsyncLoadEvent.Subscribe(*this, note);
    bar->loadEvent.Subscribe(*this, note);

    bar->Initialize();
    // The comparison adds 1 or 0. An unstepped bar with no time raises both events inside
    // Initialize, so 2 are expected; any other has raised only the first by now.
    EXPECT_EQ(raisedAt.size(), 1 + (seconds == 0 && !stepped));
    RunSeconds(5);
    EXPECT_EQ(raisedAt.size(), 2);
    return raisedAt.back() - raisedAt.front();
  }

  // Points to the bar of the latest run, so that a test can read its final state after Run
  // returns.
  Handle<FakeLoading> bar;
};

TEST_F(LoadingBarTest, TheSteadyBarFillsInItsTimeAndItsTextIsAStepBehind) {
  EXPECT_NEAR(Run(0.95f, false), 0.96, 0.02);
  EXPECT_EQ(bar->progressBar->Value(), 1);
  // The bar is already at 1, while the text still shows the percentage from the step before.
  EXPECT_EQ(bar->progressText->Text(), "WAIT 98%");
  EXPECT_EQ(Run(0, false), 0);
}

TEST_F(LoadingBarTest, TheSteppedBarEndsWhateverItsStops) {
  // The stops vary from run to run, so the test repeats and sets only a lower bound on the time.
  for (int attempt = 0; attempt < 8; ++attempt) {
    EXPECT_GE(Run(1, true), 0.5);
    EXPECT_EQ(bar->progressBar->Value(), 1);
  }
  // Even with no time the stepped bar ends after Initialize has returned, so a small positive time
  // is allowed.
  EXPECT_LT(Run(0, true), 0.02);
}

}  // namespace
}  // namespace dorvane
