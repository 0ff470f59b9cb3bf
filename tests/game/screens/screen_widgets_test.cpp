/*
 * Exercises the small parts that screens are built from, each in a canvas of its own. Most tests
 * fill a sleeping canvas, wake it and let time run, because these parts read their settings and
 * start their animations on waking. Several interrupt an animation on purpose, as a player who
 * taps quickly or closes a screen would. The last three cover consent, tablet scaling and level
 * loading.
 */
#include "content/kit/kit.h"
#include "engine/device/device.h"
#include "engine/ui/slider.h"
#include "game/levels/quillmar_level_manager.h"
#include "game/screens/canvas_scaler_for_ipad.h"
#include "game/screens/dark_background.h"
#include "game/screens/mission_complete_widgets.h"
#include "game/screens/progress_bar.h"
#include "game/screens/start_loading_screen.h"
#include "game/screens/toggle.h"
#include "game/screens/ui_screens_layer.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class ScreenWidgetsTest : public EngineTest {
 protected:
  /// Asleep until the test has filled it.
  ui::Node root = ui::Group(Object::CreateDormant("Canvas"), "Root");

  // The sleeping object is the canvas above `root`, so that is the one to wake.
  void Wake() {
    root->Parent()->Wake();
    RunFrames(2);
  }
};

TEST_F(ScreenWidgetsTest, AToggleSwitchedOffInMidTurnFinishesAndWorksAgain) {
  const auto node = ui::Switch(root, "Toggle");
  auto& toggle = node.As<Toggle>();
  std::string heard;
  toggle.ThenTurnOn.Subscribe(toggle, [&] { heard += "on "; });
  toggle.ThenTurnOff.Subscribe(toggle, [&] { heard += "off "; });
  Wake();

  node.As<Button>().clicked.Raise();
  // The second click comes before the first turn has moved at all. Switching the object off then
  // has to put the handle at its end for "on", 33, with nothing left running to block the third
  // click.
  node.As<Button>().clicked.Raise();
  node->SetActive(false).SetActive(true);
  EXPECT_EQ(toggle._handle->AnchoredPosition().x, 33);
  node.As<Button>().clicked.Raise();
  RunSeconds(1);
  EXPECT_NEAR(toggle._handle->AnchoredPosition().x, -33, 1);
  EXPECT_EQ(heard, "off on off ");
}

TEST_F(ScreenWidgetsTest, APresetPlacesDelaysAndGlidesItsElements) {
  // Switched off at first, so the preset itself has to show it when its time comes.
  const auto element = ui::Group(root, "Element").Off();
  const ui::Node preset = ui::Preset(root, "Preset").Main();
  // The first entry names no element, and the preset has to pass over it.
  preset.As<ScreenStatePreset>().UiElements = {{},
                                               {.rect = element.Frame(),
                                                .EditStartPosition = true,
                                                .NewStartPosition = {0, -500},
                                                .StartTime = 0.5f,
                                                .MoveAfterStart = true,
                                                .Movement = {{1, 2}, {{0, 0}, {300, 0}}}}};
  Wake();
  EXPECT_FALSE(element->IsActive());
  // After 0.8 s the start time of 0.5 s has passed, but the element still stands at its new start
  // position. Two seconds later it is at the first stop, and after two more at the second.
  RunSeconds(0.8);
  EXPECT_TRUE(element->IsActive());
  EXPECT_EQ(element.Frame().AnchoredPosition(), Vec2(0, -500));
  RunSeconds(2);
  EXPECT_LE(Distance(element.Frame().AnchoredPosition(), {0, 0}), 1);
  RunSeconds(2);
  EXPECT_LE(Distance(element.Frame().AnchoredPosition(), {300, 0}), 1);
}

TEST_F(ScreenWidgetsTest, ADarkBackgroundGoesEvenWhenDismissedWhileComing) {
  const Image& image = ui::Dim(root).As<Image>();
  auto& background = root->Add<DarkBackground>();
  Wake();
  // Comes while the background is still darkening, so it has to turn that round and still switch
  // the object off.
  background.Disappear();
  RunSeconds(1);
  EXPECT_FALSE(root->IsActive());
  root->SetActive(true);
  RunSeconds(1);
  // The fade moves in steps, so it may end up to one step away from the full darkness.
  EXPECT_NEAR(image.color.a, background._maxAlpha, background._dimmingSpeed);
}

TEST_F(ScreenWidgetsTest, AProgressBarFillsItsSegmentsInTurn) {
  ui::Bar(root, "MainSlider", theme::Go, {10, 40}).Off();
  auto& bar = root->Add<ProgressBar>();
  Wake();
  bar.SetSliderCount(3);
  // The segments are made once: this second call must not add to the three that are there.
  bar.SetSliderCount(5);
  // One and a half segments' worth fills the first, half of the second and none of the third. Each
  // pair below holds a segment's place and its value.
  bar.UpdateProgressValue(1.5f);
  std::vector<Vec2> segments;
  for (const Object* child : root->Children()) {
    segments.emplace_back(child->LocalPosition().x, child->Require<Slider>().Value());
  }
  EXPECT_THAT(segments, ElementsAre(Vec2(-100, 1), Vec2(0, 0.5f), Vec2(100, 0)));
}

TEST_F(ScreenWidgetsTest, ThePercentageEndsAtItsTargetWithItsStars) {
  Wake();
  // One star is lit even at 0 percent, the second by 50 and the third by 80.
  for (const auto& [percent, litStars] : {std::pair{0, 1u}, {30, 1u}, {50, 2u}, {80, 3u}, {100, 3u}}) {
    // Each case builds its own ring, switched off until its parts and its percentage are set.
    const auto ring = ui::Group(root, "Ring").Off();
    ui::Icon(ring, "PercentResultFilling", "ring", 100);
    const auto text = ui::Text(ui::Group(ring, "TextContainer"), "TextProgress", "", {}, {});
    const auto stars = ui::Group(ring, "Stars");
    for (int count = 0; count < 3; ++count) ui::Icon(stars, "Star", "star", 10);
    stars->Add<StarProgress>();
    auto& showing = ring->Add<PercentResultShowing>();
    // The result lies between these two, so making them equal fixes it.
    showing.percentMin = showing.percentMax = percent;
    ring->SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(text.As<Label>().Text(), std::to_string(percent));
    EXPECT_EQ(stars->GetAllInChildren<Image>().size(), litStars) << percent;
  }
}

TEST_F(ScreenWidgetsTest, AScreenOnTheWrongLayerSaysSo) {
  root->Add<UIScreensLayer>();
  ui::Screen(root, "Sound")->SetActive(true);
  Wake();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("This object must be on the UIScreen layer")));
}

TEST_F(ScreenWidgetsTest, TheLoadingScreenComesOnlyAfterConsent) {
  for (const bool signedBefore : {false, true}) {
    Object& canvas = Object::CreateDormant("Canvas");
    // Both panels start switched off, so the screen has to choose one and show it, and leave the
    // other alone.
    const auto consent = ui::Group(canvas, "GDPR").Off();
    const auto loading = ui::Group(canvas, "LoadingScreen").Off();
    // The signature is stored before the canvas wakes, when the loading screen makes its choice.
    canvas.Add<BaseGameWrapper>().SignGDPR(signedBefore);
    canvas.Add<StartLoadingScreen>();
    canvas.Wake();
    RunFrames(1);
    EXPECT_EQ(loading->IsActive(), signedBefore);
    EXPECT_EQ(consent->IsActive(), !signedBefore);
  }
}

TEST_F(ScreenWidgetsTest, ATabletCanvasMatchesTheHeightEvenWhenItWasUpFirst) {
  Use<Device>().SetScreen({.width = 1251, .height = 1668, .dpi = 200});
  // The scalers are added once to a canvas that is already awake and once to one still asleep, and
  // both have to end at the same scale.
  for (const bool canvasFirst : {false, true}) {
    Object& object = Object::CreateDormant("Canvas");
    const Canvas& canvas = Canvas::AddTo(object);
    if (canvasFirst) object.Wake();
    object.Add<CanvasScaler>();
    object.Add<CanvasScalerForIPad>();
    if (!canvasFirst) object.Wake();
    // At one pixel per unit, the canvas measures in units exactly what the screen does in pixels.
    EXPECT_EQ(canvas.PixelsPerUnit(), 1) << canvasFirst;
    EXPECT_EQ(object.Require<UiRect>().Size(), Vec2(1251, 1668)) << canvasFirst;
  }
}

TEST_F(ScreenWidgetsTest, ThePlainLevelManagerHoldsALoadBackUntilAsked) {
  int loads = 0;
  Use<Scenes>().Register("level", [&](Scene&) { ++loads; });
  Object& kept = Object::Spawn("Loader");
  // Loading a scene would otherwise remove the loader that asked for it.
  Use<Scenes>().KeepAcrossLoads(kept);
  ILevelLoader& loader = kept.Add<QuillmarLevelManager>().ILoader();
  loader.StartAsyncLoad("level");
  RunSeconds(1);
  // StartAsyncLoad() prepares the scene but must not enter it, however long it waits.
  EXPECT_EQ(loads, 0);
  loader.LoadScene("");
  RunSeconds(1);
  // Runs the scene "level" a second time, although the name passed here is a different one.
  loader.ReloadScene("level_win");
  RunFrames(1);
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace dorvane
