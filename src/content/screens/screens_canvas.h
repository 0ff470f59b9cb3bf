// The level scene's interface. Each screen is built by one function, in a file of its own.
#pragma once

#include "content/kit/kit.h"
#include "engine/scene/scenes.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {
class ChestBoxScreen;
class ChestBoxScreenBase;
class PurchaseProcessingScreen;
class ShowVipSubPopUp;
}  // namespace dorvane

namespace dorvane::content {

/// The drawing order of the canvases over a level: its screens, the UI scene's canvas over them, and the
/// purchase spinner over both, since a purchase may start on either.
namespace CanvasOrder {
inline constexpr int Screens = 0, UiScene = 1, Spinner = 2;
}

/// What a screen's builder is given.
struct Screens {
  /// The parent of every screen.
  ui::Node root;
  /// Stays in view over the full screens: the balance's counter, and the level's number during play.
  ui::Node reusable;
  ui::Node levelText;
  DynamicChangeableNumber& balance;
};

/// Builds the canvas "CanvasQuillmar" with the screens manager and all its screens.
QuillmarScreensManager& BuildScreensCanvas(Scene& scene, Object& gameWrapper, Object& levelLoader);

void AddStartScreen(const Screens& screens);
void AddGameScreen(const Screens& screens);
void AddFailScreen(const Screens& screens);
void AddFinalScreen(const Screens& screens);
void AddSettingsScreen(const Screens& screens);
void AddPauseScreen(const Screens& screens);

void AddDailyBonusScreen(const Screens& screens, ChestBoxScreen& chestBox);
void AddMissionsScreen(const Screens& screens);
ChestBoxScreen& AddChestBoxScreen(const Screens& screens);
/// Fills a screen with the chest box, for either kind of logic.
void BuildChestBox(ui::Node screen, ChestBoxScreenBase& logic);
void AddChestRoomScreen(const Screens& screens);
void AddVipLevelScreen(const Screens& screens);
void AddRateUsScreen(const Screens& screens);
/// The bundle and the special offer, which open over the start screen and not as screens of their own. The
/// older No-Ads pop-up is the UI scene's.
void AddOfferPopUps(const Screens& screens);
/// Covers everything while the store works, on a canvas of its own.
PurchaseProcessingScreen& AddPurchaseSpinner(Scene& scene);
ShowVipSubPopUp& AddVipSubscriptionScreen(const Screens& screens);

// What those features put on other screens.
ui::Node AsMissionsButton(ui::Node tile);
ui::Node ChestBoxBar(ui::Node screen);
ui::Node KeysCounter(ui::Node screen, const Screens& screens);
/// Opens the subscription's pop-up, for whoever has not subscribed.
ui::Node VipSubscriptionButton(ui::Node screen);

}  // namespace dorvane::content
