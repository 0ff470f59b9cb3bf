/*
 * Builds the daily bonus pop-up: a grid of day tiles, a panel for today's reward and a claim
 * button. The components are joined by references set here: the tiles share one diamond flight,
 * and the controller and the rule on the screen object hold the parts of the pop-up that they work
 * on. The build order follows from that, with the flight made before the tiles and the controller
 * before the panel that registers itself with it. Showing and hiding are two triggers of one state
 * machine, whose clips find their targets by node path.
 */
#include "game/daily_bonus/daily_bonus_screen.h"

#include "content/kit/treasure.h"
#include "content/screens/screens_canvas.h"
#include "engine/ui/canvas.h"
#include "game/chests/chest_box_screen.h"
#include "game/daily_bonus/daily_bonus_controller.h"
#include "game/daily_bonus/daily_bonus_data.h"
#include "game/daily_bonus/daily_bonus_widgets.h"
#include "game/utilities/small_helpers.h"

namespace dorvane::content {
namespace {

/// The first bonus comes on the second day of play.
constexpr int DaysBeforeFirstBonus = 1;
// With the pitch below, neighbouring tiles stand 20 units apart across and 25 down.
constexpr Vec2 TileSize{250, 280};
constexpr Vec2 TilePitch{270, 305};
constexpr float TileRadius = 44;

// The outline is 8 wide on a rectangle inset by 4, so it reaches the picture's edge without being
// cut. Its outer corner radius is 40 + 4 = 44, which equals TileRadius. Slicing at that radius
// keeps the corners round when the wide last tile stretches the middle.
Sprite TileBackground(const char* top, const char* bottom, const char* edge) {
  const std::string picture = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
           <linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
             <stop offset="0%" stop-color="{}"/><stop offset="100%" stop-color="{}"/>
           </linearGradient>
           <rect x="4" y="4" width="120" height="120" rx="40" fill="url(#g)" stroke="{}" stroke-width="8"/>
         </svg>)svg",
      top, bottom, edge);
  return SpriteFromSvg(picture, 2).Sliced(TileRadius);
}

/// One more diamond for each day.
void AddTileDiamonds(ui::Node tile, int day) {
  // Each entry is x, y and size, and later ones are drawn over earlier ones. There are rows for
  // days 0 to 3 only. The last day gets a chest and never comes here, so a cycle of more than five
  // days needs more rows.
  static const std::vector<Vec3> PlacesAndSizes[] = {
      {{0, 0, 120}},
      {{-40, 12, 96}, {30, -4, 120}},
      {{-58, 14, 90}, {58, 14, 90}, {0, -6, 124}},
      {{0, 46, 84}, {-64, 6, 96}, {64, 6, 96}, {0, -14, 128}},
  };
  for (const Vec3 diamond : PlacesAndSizes[day]) {
    // The tilt follows the place: a diamond at x 64 gets -16 and one at -64 gets 16, so a pair
    // leans in mirrored directions. The extra 22 in height makes room for the amount below.
    ui::Icon(tile, "Diamond", "diamond", diamond.z).At({diamond.x, diamond.y + 22}).Tilted(-diamond.x / 4);
  }
  // Day counts from 0, so the first tile shows one daily reward and the fourth shows four.
  const int amount = (day + 1) * DailyBonusController::CrystalsRewardPerDay;
  ui::Text(tile, "Text_Amount", TextExtensions::AddSpaceDelimiter(amount), theme::Outlined(50), {220, 66})
      .At({0, -88});
}

void AddTileChest(ui::Node tile) {
  ui::Rays(tile, 330, theme::Gold).At({-110, 0});
  ui::Animate(ui::Chest(tile, "Chest", 200, theme::Special).At({-110, -8}),
              ui::ChestFidgetClip(1).Lasting(2).Looping());
  ui::Text(tile, "Text", &ILocalizedUI::FreeGift, theme::Outlined(56, theme::Gold), {216, 200}).At({130, 0});
}

void AddTile(ui::Node tiles, int day, DiamondFlightManager& flight) {
  constexpr int Columns = 3;
  const bool isLast = day == DaysInBonusCycle - 1;
  const float extraWidth = isLast ? TilePitch.x : 0;
  // Columns run from -1 to 1 about the middle, and rows go down from 0. The last tile is one pitch
  // wider and moves right by half of that. In a five-day cycle day 4 lies in the middle column of
  // the second row, is 520 wide and centred at 135, and so covers -125 to 395, exactly the middle
  // and right columns.
  const auto tile = ui::Group(tiles, fmt::format("Day_{}", day + 1), TileSize + Vec2{extraWidth, 0})
                        .At(Vec2(day % Columns - 1, -(day / Columns)) * TilePitch + Vec2{extraWidth / 2, 0});
  // Added without a sprite, since the backgrounds are given to the skin below.
  tile->Add<Image>();
  isLast ? AddTileChest(tile) : AddTileDiamonds(tile, day);

  // Made after the tile's contents, so that it veils them, and before the badge, so that the day
  // number stays clear.
  const auto done = ui::Panel(tile, "Done", theme::Paper.WithAlpha(0.62f), {}, TileRadius).Filling().Off();
  ui::Icon(ui::OutlinedPanel(done, "Stamp", theme::Go, Vec2{120}).At({0, 22}), "Check", "check", 80);
  const auto badge = ui::OutlinedPanel(tile, "Badge", isLast ? theme::Special : theme::Neutral, {84, 68})
                         .At(anchor::TopLeft, {38, -26});

  auto& skin = tile->Add<CompletedDaysSkin>();
  skin.completedPanel = done;
  skin.startDiamondPos = tile;
  skin.diamondFlightManager = flight;
  skin.dayNumber = ui::Text(badge, "Text_Number", "", theme::Outlined(42), {66, 56}).As<Label>();
  skin.defaultDayBackground = isLast ? TileBackground("#e6d6ff", "#c7a3ff", "#b183ff")
                                     : TileBackground("#e6eeff", "#c6d7fb", "#b3c6f0");
  skin.currentDayBackground = TileBackground("#fff3b8", "#ffc93c", "#ff9f1c");
  // Comes after the backgrounds are assigned, because before that there would be none to apply.
  skin.SetDefaultDaysBackground();
}

/// Today's number, over what it brings.
ui::Node AddToday(ui::Node card, DailyBonusController& controller) {
  const auto today = ui::Panel(card, "Today", theme::Well, {790, 230}, TileRadius);
  const auto day = ui::Group(today, "CurrentDay").At({0, 66});
  ui::Text(day, "Text_Day", &ILocalizedUI::Day, theme::Inked(theme::BodyText), {600, 76});
  day->Add<DailyBonusCountyDaySettings>();
  controller.currentDayPanel = day;

  const auto diamonds = ui::Group(today, "Diamonds").At({0, -36});
  ui::Icon(diamonds, "Icon", "diamond", 116).At({-200, 0});
  // Shares the panel with the diamonds and overlaps them. Neither group is switched off here; the
  // reward component below receives both.
  const auto chest = ui::Group(today, "Chest");
  ui::Icon(chest, "Icon", "chest", 150).At({-270, 0});
  ui::Text(chest, "Text", &ILocalizedUI::SpecialPrize, theme::Outlined(66, theme::Gold), {540, 190})
      .At({90, 0});

  auto& reward = today->Add<RewardTextMonoBehaviour>();
  reward.rewardCrystalsCount =
      ui::Text(diamonds, "Text_Reward", "", theme::Outlined(104), {420, 130}).At({66, 0}).As<Label>();
  reward.defaultRewardPanel = diamonds;
  reward.finalRewardPanel = chest;
  return today;
}

StateMachine ComingAndGoing() {
  // These paths start at the screen node that carries the animation, so a renamed pop-up group or
  // card must be renamed here too.
  constexpr char PopUp[] = "DailyBonusPopUp", Card[] = "DailyBonusPopUp/Card";
  // The dimming comes in by itself.
  const Clip show = Clip()
                        .Value(Card, &CanvasGroup::alpha, {{0, 0.01f}, {0.2f, 1}})
                        .Scale(Card, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}});
  // The call comes at 0.2, just when the fade and the shrinking end. Any earlier and it would cut
  // them short.
  const Clip hide = Clip()
                        .Value(PopUp, &CanvasGroup::alpha, {{0, 1}, {0.2f, 0}})
                        .Scale(Card, {{0, 1}, {0.2f, 0.8f, Ease::In}})
                        .Call(0.2f, "", &DailyBonusController::DisableObject);
  return StateMachine()
      .On(DailyBonusController::ShowDailyBonusTrigger, show)
      .On(DailyBonusController::HideDailyBonusTrigger, hide);
}

}  // namespace

void AddDailyBonusScreen(const Screens& screens, ChestBoxScreen& chestBox) {
  // The manager does not know this screen: it stays on, and switches its own pop-up.
  const ui::Node screen = ui::Screen(screens.root, DailyBonusScreen::ObjectName)->SetActive(true);
  const auto popUp = ui::Group(screen, "DailyBonusPopUp").Filling().Off();
  // The clips animate CanvasGroup::alpha on this node and on the card, so both need the component.
  popUp->Add<CanvasGroup>();
  const auto dim = ui::Dimming(popUp);
  const auto card = ui::Card(popUp, &ILocalizedUI::DailyBonus, 1240, theme::Shop).At({0, -10});
  card->Add<CanvasGroup>();

  // Belongs to the pop-up and not to the card, and is made after the card, so diamonds in flight
  // pass over it.
  auto& flight = ui::DiamondFlight(popUp, "Flight").As<DiamondFlightManager>();
  const auto tiles = ui::Group(card, "Days").At({0, 360});
  for (int day = 0; day < DaysInBonusCycle; ++day) AddTile(tiles, day, flight);
  auto& days = tiles->Add<DaysInfoMonoBehaviour>();
  // Has to wait for the loop above, as the tiles are the children of this node.
  days.InitialAllChildSprites();

  auto& controller = screen->Add<DailyBonusController>();
  AddToday(card, controller).At({0, -228});
  controller.claimButton =
      ui::Pulse(ui::Button(card, "Button_Claim", theme::Go, &ILocalizedUI::Claim).At({0, -470})).As<Button>();
  controller.dailyScreen = popUp;
  controller.dailyChestBoxScreen = chestBox;
  ui::Animate(screen, ComingAndGoing());

  auto& rule = screen->Add<DailyBonusScreen>();
  rule.daysForWaiting = DaysBeforeFirstBonus;
  rule.backgroundPanel = dim.Part("Dim");
  rule.days = days;
}

}  // namespace dorvane::content
