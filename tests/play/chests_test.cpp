/*
 * Checks the three places where chests give prizes: the box that fills with each win, the custom
 * box that pays diamonds, and the room of nine chests opened with keys or adverts. Most tests play
 * levels up to the chest screen, open chests by tapping, and compare the balance, keys and owned
 * products with the values noted before. Several relaunch the game afterwards to prove that a
 * prize was saved. The last test asks the room's prize logic directly, with no screen at all.
 */
#include "content/screens/screens_canvas.h"
#include "game/chests/chest_box_screen.h"
#include "game/chests/chest_room_prize_logic.h"
#include "game/layers.h"
#include "support/prizes_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::StartsWith;

class ChestsTest : public PrizesTest {
 protected:
  void WinAndGoOn() {
    StartPlaying();
    Win(0);
    TapWhenReady("GetXButtonInitialization/Button_NoThanks");
  }
  static std::string Chest(int number) { return fmt::format("Button_Chest{}", number); }
  /// What the opened chests show.
  int DiamondsShown() {
    int sum = 0;
    for (int number = 1; number <= ChestsInRoom; ++number) {
      const std::string amount = Chest(number) + "/Panel_Diamonds/Spawn_Point/Amount";
      if (IsShown(amount)) sum += std::stoi(TextOf(amount));
    }
    return sum;
  }
};

TEST_F(ChestsTest, TheChestBoxFillsOpensForAnAdvertAndDropsTheRemainder) {
  // At 60 a win, the first leaves the box at 60% and the second takes it to 120, which is full.
  // The 20 left over is dropped, so the saved progress ends at 0.
  RelaunchWithRemote(R"({"chestbox_delta_percentage": 60})");
  WinAndGoOn();
  WaitUntilShown("Text_ChestProgress");
  Wait(1.5);
  EXPECT_EQ(TextOf("Text_ChestProgress"), "60%");
  WaitForNextScene();

  const int owned = OwnedProducts();
  WinAndGoOn();
  TapWhenReady("Button_OpenForAdvert");
  // Leaving the advert early gives no product, but the offer must come back for a second try.
  LeaveAdvert();
  EXPECT_EQ(OwnedProducts(), owned);
  TapWhenReady("Button_OpenForAdvert");
  WatchAdvert();
  EXPECT_THAT(TakeEvents(), Contains("Chest Box Opened: level=3 item='store-hat-101'").Times(1));

  Relaunch();
  ClearPopUps();
  EXPECT_EQ(OwnedProducts(), owned + 1);
  EXPECT_EQ(Prefs().GetInt("hat101Active"), 1);
  EXPECT_EQ(Prefs().GetInt("ChestBoxProgress"), 0);
}

TEST_F(ChestsTest, TheCustomChestBoxPaysOnceWhoeverOpensIt) {
  ReachStart();
  OwnEverything();
  // In the second round nobody taps, and the box has to open by itself within the five seconds.
  // Both ways must pay 70 exactly once.
  for (const bool playerOpensIt : {true, false}) {
    const auto screen = ui::Screen(Manager().Owner(), "CustomChestBox");
    auto& logic = screen->Add<CustomChestBoxScreen>();
    content::BuildChestBox(screen, logic);
    ui::Group(logic._getPrizeButton->Owner(), "image_adsOn");
    ui::Group(logic._getPrizeButton->Owner(), "image_adsOff");
    logic.SetOpenForFree(true);
    // Equal ends of the range take the chance out of the prize, so the exact sum can be checked.
    logic._diamondsRange = {70, 70};
    const int before = Balance();
    screen->SetActive(true);

    if (playerOpensIt) TapWhenReady("Button_Open", 1.5);
    Wait(5);
    EXPECT_EQ(Balance(), before + 70);
    EXPECT_EQ(TextOf("Text_DiamondPrize"), "70");
    EXPECT_EQ(TextOf("GlobalDiamonds"), std::to_string(Balance()));
    EXPECT_THAT(TakeEvents(), Contains("Daily Bonus Reward Received: amount=0 item='70'").Times(1));
    screen->SetActive(false);
  }
}

TEST_F(ChestsTest, ThreeKeysFromLevelsLeadToNineOpenedChests) {
  UseLevels({"cat*", "brook*", "cone*", "heart"});
  for (int level = 1; level <= 3; ++level) {
    PlayLevel();
    ASSERT_EQ(Keys(), level);
    if (level < 3) WaitForNextScene();
  }
  WaitUntilShown(Chest(1));
  const int balance = Balance(), owned = OwnedProducts();
  // The three keys from the levels open three chests. The advert below brings three more, and the
  // last three chests cost an advert each, which makes nine.
  for (const int number : {5, 1, 9}) TapWhenReady(Chest(number));
  EXPECT_EQ(Keys(), 0);
  EXPECT_EQ(OwnedProducts(), owned + 1) << "a first room gives its product early";

  TapWhenReady("Button_GetKeys");
  WatchAdvert();
  EXPECT_FALSE(Player().CanTap(Chest(5)));
  for (const int number : {2, 3, 4}) TapWhenReady(Chest(number));
  for (const int number : {6, 7}) {
    TapWhenReady(Chest(number));
    WatchAdvert();
  }
  // Chest 8 needs an advert, so it can be tapped only with the network up. The way out stays
  // hidden in both states while that chest is shut.
  for (const char* state : {"off", "on"}) {
    Command(fmt::format("network {}", state));
    Wait(3);
    EXPECT_FALSE(IsShown("ChestRoomScreen/Button_Next")) << "one is still shut";
    EXPECT_EQ(Player().CanTap(Chest(8)), state == std::string("on"));
  }
  TapWhenReady(Chest(8));
  WatchAdvert();
  Wait(3.5);

  EXPECT_EQ(Balance(), balance + DiamondsShown());
  EXPECT_EQ(TextOf("GlobalDiamonds"), std::to_string(Balance()));
  EXPECT_EQ(OwnedProducts(), owned + 1);
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("Rewarded Chestbox Clicked")).Times(3));
  ExpectReload([&] { TapWhenReady("ChestRoomScreen/Button_Next"); });
  EXPECT_EQ(Level(), 4);
}

TEST_F(ChestsTest, AKeySpentIsAPrizeGotEvenIfThePlayerQuitsAtOnce) {
  Prefs().SetInt("ChestRoomKeys", 3);
  // At 99 the next win fills the box, so its screen comes first and has to be refused before the
  // room is reached.
  Prefs().SetInt("ChestBoxProgress", 99);
  ClearPopUps();
  OwnEverything();
  WinAndGoOn();
  TapWhenReady("ChestBoxScreen/Button_NoThanks");
  TapWhenReady(Chest(1));
  EXPECT_FALSE(IsShown("SpecialPrize/Plaque"));
  // Read straight after the tap, with no wait: the prize must be credited then, not when the chest
  // has finished opening.
  const int paid = Balance();
  EXPECT_GE(paid, 40);

  Relaunch();
  ReachStart();
  EXPECT_EQ(Balance(), paid);
  EXPECT_EQ(Keys(), 2);
}

TEST_F(ChestsTest, ALevelGivesItsKeyOnceAndAFourthIsNotKept) {
  Prefs().SetInt("ChestRoomKeys", 3);
  UseLevels({"cat*", "heart"});
  StartPlaying();
  EXPECT_TRUE(FindWithTag(tag::Key));
  EXPECT_EQ(TextOf("Text_Keys"), "3/3");
  Command("autoplay");
  EXPECT_EQ(Keys(), 3);

  Relaunch();
  UseLevels({"cat*", "heart"});
  ClearPopUps();
  // The key was picked up with three already held, so it added nothing, yet it still counts as
  // given.
  EXPECT_FALSE(FindWithTag(tag::Key));
}

TEST_F(ChestsTest, LaterRoomsPutTheirProductWhereTheChancesSay) {
  auto& chances = Object::CreateDormant("Room").Add<ChestRoomPrizeLogicMono>();
  // Chances of 100 and 0 make the draw certain: 100 first puts the product in openings 0 to 2, 0
  // then 100 in openings 3 to 5, and two zeros leave it for 6 to 8.
  for (const auto [first, second, round] : {std::array{100, 100, 0}, {0, 100, 1}, {0, 0, 2}}) {
    chances.firstChance = first;
    chances.secondChance = second;
    // A new logic for each case, since IsPrize is asked once per opening and must start from the
    // first.
    ChestRoomPrizeLogicImpl logic(chances);
    logic.SetPrizeChest(1);
    std::vector<int> rounds;
    for (int opening = 0; opening < ChestsInRoom; ++opening) {
      if (logic.IsPrize()) rounds.push_back(opening / 3);
    }
    EXPECT_THAT(rounds, testing::ElementsAre(round));
  }
}

}  // namespace
}  // namespace dorvane
