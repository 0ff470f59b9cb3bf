// The base of whole-game tests of the shops.
#pragma once

#include "drive/autoplay/autoplay.h"
#include "engine/device/device.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "game/shop/shop_tools.h"
#include "support/screens_test.h"

namespace dorvane {

class ShopTest : public ScreensTest {
 protected:
  static const Product& ProductWithId(int id) {
    ProductPtr product;
    shop::Catalogue().IsProductBought(id, product);
    return *product;
  }
  static void Give(int id) { shop::Catalogue().SetBoughtProduct(ProductWithId(id).GroupId, id, true); }
  static void GiveRange(int first, int last) {
    for (int id = first; id <= last; ++id) Give(id);
  }
  /// The ids owned in a group, or of a type.
  static std::vector<int> Owned(std::string_view groupOrType) {
    std::vector<int> ids;
    for (const ProductPtr& product : shop::Catalogue().Products()) {
      const bool isMeant = product->GroupId == groupOrType || product->TypeId == groupOrType;
      if (isMeant && shop::IsOwned(*product)) ids.push_back(product->Id);
    }
    return ids;
  }

  /// A short first level that ends in a booth.
  void StartBoothLevel(int lastSegment, int balance, bool offersPopUp = false) {
    RelaunchWithRemote(
        fmt::format(R"({{"shop_start_level": 1, "native_shop_popup_enabled": {:d}}})", offersPopUp));
    Use<Resources>().Override("levels.tsv", "1\t0\theart\n");
    Prefs().SetInt("Level", 1);
    Prefs().SetInt("LastShopSegment", lastSegment);
    Prefs().SetInt("Currency", balance);
    ReachStart();
  }
  /// Plays the level by swings until the hero is in the booth.
  void SwingIntoBooth(float length = 50) {
    for (int swings = 0; swings < 30 && !IsOn("NativeShopScreen"); ++swings) {
      drive::Autoplayer(Player()).Swing(length);
      Wait(0.1);
      WaitUntil([] { return drive::Autoplayer::CanSwing() || IsOn("NativeShopScreen"); });
    }
    Wait(2.5);
  }

  static constexpr char BuyWeek[] = "Button_SubscribeWeek";
  /// The VIP subscription's pop-up, which opens on every launch but the first.
  void AwaitOffer() {
    WaitUntilShown(BuyWeek);
    Wait(0.5);
  }
  /// Buys it from the pop-up, and waits for the reward's card.
  void Subscribe(std::string_view button = BuyWeek) {
    TapWhenReady(button);
    TapWhenReady("Button_StoreBuy");
    WaitUntilShown("VipReward/Card");
    Wait(0.5);
  }

  /// The names of the pieces that are showing on the hero, or on a copy of him.
  static std::vector<std::string> Worn(std::string_view holder = "PlayerSkin") {
    std::vector<std::string> names;
    for (const Object* look : RequireObject(holder).Children()) {
      for (const Object* piece : look->Children()) {
        if (piece->IsActive()) names.push_back(piece->Name());
      }
    }
    return names;
  }

  /// The name of the hilt under the hero, and whether the blade as it stands is built of that skin.
  static std::string Hilt() { return RequireObject("Hilts").GetInChildren<MeshRenderer>()->Owner().Name(); }
  static bool BladeIsBuiltOf(const std::string& skin) {
    const auto point = RequireObject("ScinObject").GetInChildren<MeshRenderer>();
    return point && point->mesh == CachedMesh(skin + " point", [](MeshBuilder&) {});
  }

  /// Drags across the screen at this share of its height, by this share of its width.
  void Drag(float y, float dx) {
    const Vec2 size(Use<Device>().Screen().width, Use<Device>().Screen().height);
    const Vec2 from = size * Vec2{0.5f - dx / 2, y};
    constexpr int Moves = 8;
    Command(fmt::format("press {} {}", from.x, from.y));
    for (int move = 1; move <= Moves; ++move) {
      Command(fmt::format("move {} {}", from.x + size.x * dx * static_cast<float>(move) / Moves, from.y));
      Wait(0.02);
    }
    Wait(0.3);
    Command("release");
    Wait(1);
  }
};

}  // namespace dorvane
