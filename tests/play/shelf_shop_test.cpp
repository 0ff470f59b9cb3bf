/*
 * Plays the shelf shop on a bare canvas, where drags page through the shelves and one button sells
 * a random item from the shelf in view. The balance is saved before the shop opens, and the price
 * and the state of the button are then read against it. Both tests also look at what stays locked
 * while a draw is running.
 */
#include "content/shops/shops.h"
#include "game/shop/shelves/shop_scrolling.h"
#include "support/shop_test.h"

namespace dorvane {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr char GetRandom[] = "Button_GetRandom";

class ShelfShopTest : public ShopTest {
 protected:
  void Open() {
    Object::Spawn("ShelfShopCanvas", {}, [](Object& canvas) {
      Canvas::AddTo(canvas, 10);
      content::AddShelfShop(canvas, shop::Catalogue());
    });
    Wait(1);
  }
  // Returns the page selected once the drag is over, so a refused swipe gives the old page back.
  int Swipe(float dx) {
    Drag(0.45f, dx);
    return FindComponent<ShopScrolling>()->SelectedPanID();
  }
};

TEST_F(ShelfShopTest, ADragTurnsOnePageAndTheButtonSellsFromTheShelfInView) {
  Prefs().SetInt("Currency", 300);
  ReachStart();
  Open();
  // The fifteen exclusive skins take two shelves.
  EXPECT_THAT(FindComponent<ShopScrolling>()->Shelves(), SizeIs(shop::Catalogue().GroupId().size() + 1));
  EXPECT_EQ(TextOf("Text_Cost"), "250");
  // On the first page a drag back leads nowhere, -0.08 is too short to turn, and -0.7 turns one
  // page just as -0.2 does.
  EXPECT_EQ(Swipe(0.5f), 0);
  EXPECT_EQ(Swipe(-0.08f), 0);
  EXPECT_EQ(Swipe(-0.7f), 1);
  EXPECT_EQ(Swipe(-0.2f), 2);
  EXPECT_FALSE(Player().CanTap(GetRandom));
  EXPECT_EQ(Swipe(0.2f), 1);

  Tap(GetRandom);
  EXPECT_FALSE(Player().CanTap("ShelfShop/Card/Button_Close"));
  EXPECT_EQ(Swipe(-0.7f), 1);
  Wait(3);
  // 300 - 300: the second shelf has its own price, not the 250 read on the first.
  EXPECT_EQ(Balance(), 0);
  ASSERT_THAT(Owned("head"), SizeIs(2));
  const std::string head = ProductWithId(Owned("head")[1]).Name;
  EXPECT_THAT(Worn(), Contains(head));
  Tap("Product200");
  EXPECT_THAT(Worn(), Contains("boy"));
  Tap(fmt::format("Product{}", Owned("head")[1]));
  Tap("ShelfShop/Card/Button_Close");
  EXPECT_FALSE(IsShown(GetRandom));

  Relaunch();
  ReachStart();
  EXPECT_THAT(Worn(), Contains(head));
}

TEST_F(ShelfShopTest, AnAdvertMakesTheLastItemAffordableAndThenNothingIsForSale) {
  // 700 is short of the last item's 775; the advert makes it 800, which leaves 25.
  Prefs().SetInt("Currency", 700);
  ReachStart();
  GiveRange(101, 107);
  Open();
  EXPECT_FALSE(Player().CanTap(GetRandom));
  Tap("Product108");
  EXPECT_THAT(Worn(), Contains("quiff"));

  TapWhenReady("Button_GetDiamonds");
  WatchAdvert();
  Tap(GetRandom);
  // A reward that comes during the draw must not offer a second one.
  FindComponent<ShelfMark>()->UpdateActiveShelf();
  EXPECT_FALSE(Player().CanTap(GetRandom));
  Wait(2);
  EXPECT_EQ(Balance(), 700 + 100 - 775);
  EXPECT_THAT(Worn(), Contains("crown"));
  EXPECT_EQ(TextOf("Text_Cost"), "-");
  EXPECT_FALSE(Player().CanTap(GetRandom));
}

}  // namespace
}  // namespace dorvane
