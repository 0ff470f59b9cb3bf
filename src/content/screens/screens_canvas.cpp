/*
 * Builds the level's canvas: pause handling, the screens manager on the root, the interface that
 * stays over the full screens, and then every screen in drawing order. AddReusableUI returns the
 * Screens value that the builders share, so it has to run before them, and the manager has to be
 * on the root before that.
 */
#include "content/screens/screens_canvas.h"

#include "content/screens/consent_screens.h"
#include "content/shops/shops.h"
#include "game/consent/privacy_notice.h"
#include "game/localization/scene_text_binding.h"
#include "game/purchases/purchase_processing_screen.h"
#include "game/screens/number_texts.h"
#include "game/screens/pause_mode.h"
#include "game/screens/progress_bar.h"
#include "game/screens/reusable_screen.h"
#include "game/screens/screen_tools.h"
#include "game/sound/background_music.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"

namespace dorvane::content {
namespace {

void AddPauseMode(Object& canvas) {
  // The bound receiver is not needed here, only the scale. Leaving the pause sets the scale to 1,
  // whatever it was before.
  const auto setTimeScale = [](PauseMode&, float scale) { Use<Clock>().SetTimeScale(scale); };
  auto& pause = canvas.Add<PauseMode>();
  pause.PauseOn.Bind(pause, setTimeScale, 0.f);
  pause.PauseOff.Bind(pause, setTimeScale, 1.f);
  // The music rests with the game.
  auto& music = canvas.Add<LevelLoopForScrees>();
  pause.PauseOn.Bind(music, &LevelLoopForScrees::DisactiveLoop);
  pause.PauseOff.Bind(music, &LevelLoopForScrees::ActiveLoop);
}

Screens AddReusableUI(ui::Node root, QuillmarScreensManager& manager) {
  // Switched on here, because what lies in it has to be visible without being opened as a screen.
  const ui::Node reusable = ui::Screen(root, QuillmarScreensName::ReusableUI)->SetActive(true);

  // Pop-ups switch the frame, and the screens' presets the text within it.
  const auto levelFrame = ui::Group(reusable, "LevelText").At(anchor::Top, {0, -theme::TopBar});
  const auto levelText =
      ui::Text(levelFrame, "Text_Level", &ILocalizedUI::Level, theme::Outlined(58), {400, 80});
  levelText->Add<LevelNumber>();
  reusable->Add<ReusableScreenHolderMono>().levelText = levelFrame;

  const auto counter = ui::DiamondCounter(reusable, "GlobalDiamonds");
  // The position is that of the counter's centre, so half its width is added to the margin to keep
  // its right edge exactly one margin from the screen's edge.
  counter.At(anchor::TopRight, {-theme::Margin - counter.Size().x / 2, -theme::TopBar});
  manager._globalDiamondsObject = counter;
  const ui::Node balance = counter.Part("Text_Diamonds")->SetTag("GlobalDiamonds");

  // It shows nothing until it is given a number of segments.
  const auto progress = ui::Group(reusable, "ProgressBar").At(anchor::Top, {0, -320});
  ui::Bar(progress, "MainSlider", theme::Go, {300, 40}).Off();
  progress->Add<ProgressBar>();

  return {root, reusable, levelText, balance.As<DynamicChangeableNumber>()};
}

/// The notice of the first launch, as an overlay.
void AddPrivacyScreen(const Screens& screens, QuillmarScreensManager& manager) {
  const ui::Node screen = AddPrivacyNotice(screens.root);
  // The notice is already filled when the dimming is made, so the dimming has to move to the front
  // of the sibling list to lie behind the card.
  const ui::Node dim = ui::Dimming(screen)->SetSiblingIndex(0);
  const ui::Node close = screen.Part("Button_Play");
  close.As<Button>().clicked.Bind(manager, &QuillmarScreensManager::HideGDPRScreen);
  close.As<Button>().clicked.Bind(manager, [](QuillmarScreensManager&) { PlayClick(); });
  // Start-up initialises only the first launch's link.
  screen.Part("Terms").As<TextMeshLinkHandler>().Initialize();
  ui::Preset(screen, "MainPreset").Main().Show({dim, screen.Part("Card"), close});
}

}  // namespace

QuillmarScreensManager& BuildScreensCanvas(Scene& scene, Object& gameWrapper, Object& levelLoader) {
  Object& canvas = scene.AddRoot("CanvasQuillmar");
  ui::LayoutCanvas(canvas, CanvasOrder::Screens);
  AddPauseMode(canvas);

  const auto root = ui::Group(canvas, ToolsNames::QuillmarScreensName).Filling();
  // Several builders look the manager up on the root to bind their buttons, so it is added before
  // any of them runs.
  auto& manager = root->Add<QuillmarScreensManager>();
  manager._baseWrapperObject = gameWrapper;
  manager._levelLoaderObject = levelLoader;
  const Screens screens = AddReusableUI(root, manager);

  // From back to front. These lie under the balance...
  AddStartScreen(screens);
  AddGameScreen(screens);
  AddFailScreen(screens);
  AddBladeStorage(screens);
  AddBoothScreen(screens);
  AddFinalScreen(screens);
  AddMissionsScreen(screens);
  AddVipLevelScreen(screens);
  // The chest box is an argument, so it is built before the daily bonus, which needs a reference
  // to it.
  AddDailyBonusScreen(screens, AddChestBoxScreen(screens));
  AddChestRoomScreen(screens);
  AddOfferPopUps(screens);
  // The reusable interface was made first and would lie behind everything. Moved to the end at
  // this point, it covers the screens built so far, and those built later come over it. Moving a
  // call across this line changes whether the balance covers that screen.
  screens.reusable->SetAsLastSibling();
  // ...and these over it.
  AddVipSubscriptionScreen(screens);
  AddSkinShop(screens);
  AddRateUsScreen(screens);
  AddSettingsScreen(screens);
  AddPrivacyScreen(screens, manager);
  AddPauseScreen(screens);

  // Runs after all the builders, so that the canvas it is given already holds their texts.
  BindTexts(canvas);
  return manager;
}

}  // namespace dorvane::content
