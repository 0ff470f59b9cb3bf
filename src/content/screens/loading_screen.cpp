/*
 * Builds the loading screen as two canvases: a title picture beneath a camera of its own, and
 * above it the progress bar with the first-launch notice. Construction runs from back to front,
 * and texts are bound to the language once the labels of a canvas exist. The returned FakeLoading
 * holds the bar and its label, so the caller can follow the loading through it.
 */
#include "content/screens/loading_screen.h"

#include "content/kit/kit.h"
#include "content/models/title_emblem.h"
#include "content/screens/consent_screens.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/consent/privacy_notice.h"
#include "game/localization/scene_text_binding.h"
#include "game/screens/start_loading_screen.h"

namespace dorvane::content {
namespace {

/// Over the screens of the level, which come up behind it.
constexpr int LoadingOrder = 50;
constexpr float BarSeconds = 1;

void AddSky(ui::Node canvas) {
  auto& sky = ui::Group(canvas, "Sky").Filling()->Add<Image>();
  sky.sprite = LoadSprite("pictures/loading_sky.svg");
  sky.coversScreen = true;
  // The sky fills the canvas and takes presses that nothing above it catches, so they do not reach
  // the screens beneath.
  sky.catchesPointer = true;

  struct Cloud {
    Vec2 place;
    float width, drift;
  };
  // Neighbours in the list drift in opposite directions, so the sky does not seem to slide as a
  // whole.
  for (const auto& [place, width, drift] : {Cloud{{-370, 830}, 300, 30}, Cloud{{400, 350}, 250, -24},
                                            Cloud{{-420, -330}, 340, 36}, Cloud{{380, -850}, 380, -30}}) {
    // The height follows the width: a cloud 300 wide is 132 high.
    const ui::Node cloud = ui::Group(canvas, "Cloud", {width, width * 0.44f}).At(place);
    cloud->Add<Image>().sprite = LoadSprite("pictures/loading_cloud.svg", 2);
    ui::Animate(cloud, Clip().Bob("", {drift, 0, 0}, 7).Looping());
  }
}

void AddTitle(ui::Node canvas) {
  const ui::Node title = ui::Group(canvas, "Title").At({0, 610}).Tilted(4);
  ui::Text(title, "Name", "DORVANE", theme::Outlined(176, theme::Gold), {1020, 260});
  ui::Pulse(title);
}

void AddEmblem(ui::Node canvas) {
  // Made before the emblem so that the rays turn behind it.
  ui::Spin(ui::Icon(canvas, "Rays", "rays", 1300, White.WithAlpha(0.4f)).At({0, 40}), 40);
  Object& emblem = ui::Group(canvas, "Emblem").At({0, -190})->AddChild("Model");
  // The scale brings the small units of the model up to those of the canvas. Rotations do not
  // commute, so swapping the two factors would give another pose.
  emblem.SetLocalScale(58).SetLocalRotation(Euler(-14, 0, 0) * Euler(0, -22, 0));
  BuildTitleEmblem(emblem);
}

void AddTitlePicture(Object& canvas) {
  // One below the canvas with the bar, which is therefore drawn over the picture.
  ui::LayoutCanvas(canvas, LoadingOrder - 1);
  AddSky(canvas);
  AddEmblem(canvas);
  BindTexts<SimpleLocalizationUiComponent_loading_Canvas>(canvas);
  // After the binding: the name is a logo, and keeps its letters in every language.
  AddTitle(canvas);
}

FakeLoading& AddBar(ui::Node canvas) {
  // AddFirstLaunchNotice looks this group up by name, so the bar must be built first.
  const ui::Node preset = ui::Group(canvas, QuillmarScreensName::Loading).Filling();
  auto& loading = canvas->Add<FakeLoading>();
  loading.loadingTime = BarSeconds;
  loading.progressText =
      ui::Text(preset, "Text", &ILocalizedUI::Loading, theme::Outlined(theme::BodyText), {800, 90})
          .At({0, -590})
          .As<Label>();
  loading.progressBar = ui::Bar(preset, "Bar", theme::Go, {760, 64}).At({0, -680}).As<Slider>();
  return loading;
}

/// Until consent is given the notice shows in place of the bar, which follows once it is pressed.
void AddFirstLaunchNotice(Object& canvas) {
  canvas.Add<StartLoadingScreen>();
  auto& firstLaunch = canvas.Add<FirstLaunchGDPR>();
  // Switches off only the group with the bar. FakeLoading sits on the canvas itself, which stays
  // on.
  firstLaunch.loadingPreset = canvas.Child(QuillmarScreensName::Loading).SetActive(false);
  firstLaunch.gdprScreen = AddPrivacyNotice(canvas);
  // Pressing play on the notice reaches CloseNotice through this event, the link between the two
  // components.
  firstLaunch.gdprScreen->Add<GDPRScreen>().playButtonEvent.Bind(firstLaunch, &FirstLaunchGDPR::CloseNotice);
}

}  // namespace

FakeLoading& BuildLoadingScreen(Scene& scene) {
  Object& camera = scene.AddRoot("LoadingCamera").SetTag("LoadingMainCamera");
  camera.Add<Camera>();
  // The picture is a child of the camera, so it is switched off or destroyed together with it.
  AddTitlePicture(camera.AddChild("Canvas"));

  Object& canvas = scene.AddRoot("LoadingCanvas").SetTag("LoadingCanvas");
  ui::LayoutCanvas(canvas, LoadingOrder);
  FakeLoading& loading = AddBar(canvas);
  AddFirstLaunchNotice(canvas);
  // Comes last, so that the labels of both the bar and the notice are there to be bound.
  BindTexts<SimpleLocalizationUiComponent_loading_LoadingCanvas>(canvas);
  return loading;
}

}  // namespace dorvane::content
