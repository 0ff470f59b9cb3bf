/*
 * Builds the room of small chests that are opened with keys, and the key counter shown on other
 * screens. The room component is created first, because each builder below writes its part into
 * it: the chests, the prize point, the row of keys. Presets then tie the nodes to the room's
 * stages, which are keys in hand, no keys left, and all chests opened. The chests share one
 * diamond flight and carry their own animation, sounds and prize places.
 */
#include "content/kit/products.h"
#include "content/kit/treasure.h"
#include "content/screens/screens_canvas.h"
#include "content/sounds/chest_sounds.h"
#include "game/chests/chest_room.h"
#include "game/chests/chest_sounds.h"
#include "game/chests/small_chest.h"

namespace dorvane::content {
namespace {

constexpr int Columns = 3;
// The pitch exceeds the cell by 16 in both directions, which is the gap between niches.
constexpr Vec2 CellSize{280, 264}, CellPitch{296, 280};
constexpr Vec2 ButtonAt{0, -630};
constexpr Color Wall = Rgb(0x2f2670), Cabinet = Rgb(0x4a37a8), Niche = Rgb(0x7a5fe0);

// The chest pops up with its sound and then rests in an empty Idle state. The open trigger names
// no state to return to, unlike the fidgets, so an opened chest stays open. While it opens, its
// rays shrink to 0.6 and its glow to 0.7 between 1.3 and 1.9.
ui::Node ChestModel(ui::Node cell) {
  const auto chest = ui::Chest(cell, "Chest", 186, Rgb(0xd9482b)).At({0, -14});
  chest->Add<ChestRoomSoundEvents>();
  StateMachine machine =
      StateMachine(Clip()
                       .Scale("", {{0, 0}, {0.3f, 1, Ease::OutBack}})
                       .Call(0, "", &ChestRoomSoundEvents::PlayShowSmallChest))
          .State("Idle", {})
          .On(SmallChest::OpenTrigger, ui::ChestOpeningClip()
                                           .Scale("Light/Rays", {{1.3f, 1}, {1.9f, 0.6f}})
                                           .Scale("Light/Glow", {{1.3f, 1}, {1.9f, 0.7f}}));
  int kind = 0;
  // The order of the triggers picks the fidget: the first gets clip 0, the second clip 1, and so
  // on. Reordering the list changes which movement each trigger plays.
  for (const char* trigger : SmallChest::MoveTriggers)
    machine.OnThenBack(trigger, ui::ChestFidgetClip(kind++), 0, "Idle");
  return ui::Animate(chest, machine);
}

// The number counts from 0, while the object's name counts from 1, so chest 4 is called
// Button_Chest5.
SmallChest& ChestCell(ui::Node cell, int number, DiamondFlightManager& flight) {
  auto& chest = ui::Pressable(cell)->Add<SmallChest>();
  chest._chestNumber = number;
  chest._diamondFlightManager = flight;
  chest.chestObject = ChestModel(cell);

  // The diamonds, the product and the advert sign all start switched off. Their names come from
  // constants of SmallChest, so change them there and not here.
  const auto diamonds = ui::PopIn(ui::Group(cell, SmallChest::ChestDiamondsObjectName)).Off();
  const auto mouth = ui::Group(diamonds, SmallChest::ChestSpawnPointName).At({0, 50});
  // The offset is measured from the mouth at 50, so the amount stands at -84 in the cell, and its
  // lower edge at -124 stays inside the niche, which ends at -132.
  const auto amount = ui::Panel(mouth, "Amount", theme::Ink.WithAlpha(0.85f), {220, 80}).At({0, -134});
  ui::Icon(amount, "Icon", "diamond", 62).At({-66, 0});
  ui::Text(amount, "Text_Amount", "", theme::Outlined(theme::BodyText), {130, 70}).At({30, 0});

  const auto product = ui::PopIn(ui::Group(cell, SmallChest::ChestProductObject)).Off();
  // Slightly larger than the niche, at 288 by 280, so it covers the niche fully yet still leaves 8
  // between neighbours in a row.
  ui::OutlinedPanel(product, "Plaque", theme::Gold, CellSize + Vec2{8, 16}, 44).At({0, 4});
  ui::Rays(product, 280, White);
  ui::Animate(ui::Group(product, SmallChest::ChestSpawnPointName)->SetLocalScale(1.35f),
              Clip().Sway("", {0, 30, 0}, 3).Looping());
  ui::Glints(product, CellSize, theme::Gold);

  const auto sign = ui::OutlinedPanel(cell, SmallChest::ChestAdsPlayImage, theme::Go, {84, 72}, 24)
                        .At(anchor::TopRight, {-46, -42});
  ui::Icon(ui::PopIn(sign).Off(), "Icon", "play", 42);
  return chest;
}

ui::Node Chests(ui::Node screen, ChestRoom& room) {
  const auto cabinet =
      ui::OutlinedPanel(screen, "Chests", Cabinet, CellPitch * 3.f + Vec2{44}, theme::CardRadius);
  auto& flight = ui::DiamondFlight(cabinet, "Flight").As<DiamondFlightManager>();
  // Counts along the rows from the top left: 0 lies at (-296, 280), 4 in the middle and 5 at (296,
  // 0). The division drops the remainder on purpose, and the grid is centred only with three
  // columns and three rows.
  const auto placeOf = [](int number) {
    return Vec2(number % Columns - 1, 1 - number / Columns) * CellPitch;
  };
  // All niches first, so that a chest's light falls over its neighbours'.
  for (int number = 0; number < ChestsInRoom; ++number)
    ui::Panel(cabinet, "Niche", Niche, CellSize, 44).At(placeOf(number));
  for (int number = 0; number < ChestsInRoom; ++number) {
    const auto cell =
        ui::Group(cabinet, fmt::format("Button_Chest{}", number + 1), CellSize).At(placeOf(number));
    // Chests are added in the order of their numbers, so a chest's index in the list equals its
    // number.
    room._chests.emplace_back(ChestCell(cell, number, flight));
  }
  return cabinet;
}

ui::Node SpecialPrize(ui::Node screen, ChestRoom& room) {
  // Within a group, so that the layout does not bring back what the room has hidden.
  const auto group = ui::Group(screen, "SpecialPrize");
  const auto plaque = ui::Panel(group, "Plaque", Cabinet, {760, 200}, theme::CardRadius);
  ui::Text(plaque, "Text", &ILocalizedUI::SpecialPrize, theme::Outlined(58, theme::Gold), {450, 160})
      .At({120, 0});
  const Vec2 place{-240, 0};
  ui::Rays(plaque, 340).At(place);
  ui::Icon(plaque, "Glow", "glow", 280, theme::Gold.Lighter(0.5f)).At(place);
  // The prize point itself sways, so whatever is placed under it sways too.
  room._prizePoint =
      ui::Animate(ui::Group(plaque, "PrizePoint").At(place), Clip().Sway("", {0, 30, 0}, 3).Looping());
  return group;
}

// Subtracting 1 from the index puts the slots at -150, 0 and 150, which is centred for three keys.
// Another number of keys needs a new offset and a wider panel.
ui::Node KeyRow(ui::Node screen, ChestRoom& room) {
  const auto row = ui::Panel(screen, "Keys", Niche, {520, 160});
  auto& keys = row->Add<CustomKeysPanel>();
  for (int index = 0; index < KeysForChestRoom; ++index) {
    const auto slot = ui::Icon(row, "Slot", "key", 120, theme::Ink.WithAlpha(0.3f))
                          .At({static_cast<float>(index - 1) * 150, 0});
    // The bright key is a child of its dim slot, so switching the key off leaves the slot in view.
    // The list runs from left to right.
    keys.activeKeys.push_back(ui::PopIn(ui::Icon(slot, fmt::format("Key_{}", index + 1), "key", 120)));
  }
  room.customKeysPanel = keys;
  return row;
}

void AddSounds(Object& screen) {
  auto& player = screen.Add<ChestRoomSoundController>();
  player.key = sounds::LockTurns;
  player.openChest = sounds::LidOpens;
  player.showPanel = sounds::ChestRoomOpens;
  player.flash = sounds::TreasureShines;
  player.ShowSmallChest = sounds::ChestPopsUp;
}

void SetPrizes(ChestRoom& room) {
  room._rangeOfCrystals = {40, 161};
  room._scaticFirstProducts = {301, 503};
  room._useGroup = true;
  room._prizeGroupId = {"store-hat", "store-head", "store-body", "blade-rare", "blade-epic"};
  // The prize logic joins the room on its own object, so the room must already be attached to the
  // screen.
  auto& logic = room.Owner().Add<ChestRoomPrizeLogicMono>();
  logic.firstChance = 25;
  logic.secondChance = 60;
  logic.countShowChestRoomForTest = 100;
}

}  // namespace

void AddChestRoomScreen(const Screens& screens) {
  const auto screen = ui::KeepsFullHeight(ui::Screen(screens.root, QuillmarScreensName::ChestRoom));
  auto& room = screen->Add<ChestRoom>();
  AddSounds(screen);
  SetPrizes(room);

  // Added first, so that the wall lies behind everything else.
  const auto wall = ui::FadeIn(ui::Dim(screen, Wall));
  ui::Rays(wall, 2600, Cabinet);
  ui::Glints(wall, {1080, 1900}, theme::Special);
  const auto ribbon =
      ui::Ribbon(screen, "Ribbon", &ILocalizedUI::ChestRoom, theme::Shop, {720, 150}).At({0, 715});
  const auto prize = SpecialPrize(screen, room).At({0, 505});
  const auto chests = Chests(screen, room).At({0, -66});
  // The row of keys shares its place with the two large buttons below, so the presets must show
  // only one of the three at a time.
  const auto keys = KeyRow(screen, room).At(ButtonAt);

  constexpr Vec2 ButtonSize{640, 160};
  const auto getKeys = ui::PopInAndPulse(ui::RewardButton(screen, "Button_GetKeys",
                                                          &ILocalizedUI::GetThreeKey, theme::Go, ButtonSize))
                           .At(ButtonAt);
  // The wide margin on the right makes room for the key icon, which covers 32 to 128 from that
  // edge, while the text stops at 130.
  getKeys.Part("Text").Inset(160, 20, 130, 20);
  ui::Icon(getKeys.Part("Face"), "Key", "key", 96).At(anchor::Right, {-80, 0});
  const auto next =
      ui::PopInAndPulse(ui::Button(screen, "Button_Next", theme::Go, &ILocalizedUI::Next, "next", ButtonSize))
          .At(ButtonAt);
  const auto noThanks =
      ui::TextButton(screen, "Button_NoThanks", &ILocalizedUI::NoThanks).Sized({640, 100}).At({0, -772});
  room._getKeysButton = getKeys.As<Button>();
  room._nextButton = next.As<Button>();
  room._noThanksButton = noThanks.As<Button>();

  const auto annunciator = ui::Group(screen, "AdsAnnunciator");
  annunciator->Add<AdsAnnunciator>()._chestRoom = room;
  // The main preset shows this one in turn, so whether the annunciator appears is decided along
  // with the rest of the screen.
  ui::Preset adverts(screen, "AdvertsPreset");
  adverts.WhenAdvert(true).Show({annunciator});
  adverts.WhenAdvert(false).Hide({annunciator});

  // What follows the last key, or the last chest, waits for that chest to give up its prize.
  constexpr float Opening = 1.2f;
  ui::Preset(screen, "MainPreset").Main().Show({wall, ribbon, prize, chests, adverts});
  // Hides the offer as well, so the same preset also suits a return to this stage after new keys
  // were given.
  room._startPreset = ui::Preset(screen, "StartPreset").Hide({getKeys, noThanks}).Show({keys});
  // The offer takes the place of the keys at 1.2, and the way to decline follows at 2.0.
  room._noKeysPreset = ui::Preset(screen, "NoKeysPreset")
                           .Hide({keys})
                           .Show({getKeys}, Opening)
                           .Show({noThanks}, Opening + 0.8f);
  // The last chest may be opened from either earlier stage, so the keys and both parts of the
  // offer are hidden.
  room._allOpenedPreset =
      ui::Preset(screen, "AllOpenedPreset").Hide({keys, getKeys, noThanks}).Show({next}, Opening);
}

// Returns the pill for the caller to place. Each call also adds another KeysPanel to the reusable
// object, tied to this pill's label.
ui::Node KeysCounter(ui::Node screen, const Screens& screens) {
  const auto pill = ui::Panel(screen, "KeysCounter", theme::Backing, {190, 76});
  ui::Icon(pill, "Icon", "key", 60).At(anchor::Left, {46, 0});
  // The count is kept where it is always on, so that a key can be added at any time.
  ui::Group(screens.reusable, "KeysPanel")->Add<KeysPanel>().counter =
      ui::Text(pill, "Text_Keys", "", theme::Outlined(44), {100, 60}).At({32, 0}).As<Label>();
  return pill;
}

}  // namespace dorvane::content
