// The base of whole-game tests of the features that give prizes.
#pragma once

#include "engine/device/device.h"
#include "engine/storage/resources.h"
#include "game/shop/products_container.h"
#include "game/shop/shop_wrapper.h"
#include "support/screens_test.h"

namespace dorvane {

class PrizesTest : public ScreensTest {
 protected:
  /// Quits, and launches again at a local time such as "2027-03-15T12:00".
  void RelaunchAt(const std::string& time) {
    options.date = ParseLocalTime(time);
    Relaunch();
  }

  /// Makes the first levels of this launch from one segment each.
  static void UseLevels(const std::vector<std::string>& segments) {
    std::string table;
    int number = 0;
    for (const std::string& segment : segments) table += fmt::format("{}\t0\t{}\n", ++number, segment);
    Use<Resources>().Override("levels.tsv", table);
  }

  /// Plays the level by touches, and takes its plain reward, which it returns.
  int PlayLevel() {
    EXPECT_EQ(Command("autoplay").At("result").AsString(), "won");
    WaitUntilShown("Text_DiamondsNumber");
    const int reward = std::stoi(TextOf("Text_DiamondsNumber"));
    TapWhenReady("GetXButtonInitialization/Button_NoThanks");
    return reward;
  }
  /// Waits for the next level's scene, and leaves alone what opens in it.
  void WaitForNextScene() {
    const Handle<GameManager> old = FindComponent<GameManager>();
    WaitUntil([&] { return !old; });
    Wait(0.5);
    if (IsShown("Button_AdClose")) TapWhenReady("Button_AdClose");
  }

  /// Without the products that stand for diamonds.
  static int OwnedProducts() {
    return static_cast<int>(std::ranges::count_if(Products(), [](const ProductPtr& product) {
      return product->Id > 0 && ShopWrapper::GetPurchaseStatus(product->GroupId, product->Id);
    }));
  }
  static void OwnEverything() {
    for (const ProductPtr& product : Products())
      ShopWrapper::SetPurchaseStatus(product->GroupId, product->Id, 1);
  }
  static int Keys() { return Prefs().GetInt("ChestRoomKeys"); }

 private:
  static const std::vector<ProductPtr>& Products() { return FindComponent<ProductsContainer>()->Products(); }
};

}  // namespace dorvane
