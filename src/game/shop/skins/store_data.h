// The skin shop's frame: its shelves, built from the catalogue, and its sounds.
#pragma once

#include "engine/audio/audio_player.h"
#include "engine/ui/button.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace SkinShop {
inline constexpr char ExclusiveGroup[] = "store-exclusive-skin";
inline constexpr int ExclusiveShelf = 3;
inline constexpr char LastShopShelfIndex[] = "LastShopShelfIndex";

inline constexpr char ScrollPanelName[] = "StoreScrollView";
inline constexpr char UnlockRandomButtonName[] = "UnlockButtonForDiamonds";
inline constexpr char GetMoreButtonName[] = "UnlockButtonForReward";
inline constexpr char SoundsName[] = "ShopSoundController";
inline constexpr char PriceName[] = "ProductCountText";
inline constexpr char BlockingPanelName[] = "BlockingStorePanel";
inline constexpr char CharacterViewName[] = "CharacterView";

/// The shelf that was shown last.
int SavedShelf();
/// Keeps the finger from the whole shop, or lets it in again.
void BlockTouches(bool isBlocked);
}  // namespace SkinShop

class StoreDataMonoBehaviour : public Component {
 public:
  static constexpr char CompletedLevelsPrefs[] = "CompletedLevelsWithoutOpeningStore";

  /// One shelf, switched off, for each group whose id begins with "store".
  void CreateStoreItems();
  void CloseButtonClicked();

  Handle<Object> scrollView;
  /// Templates of a shelf and of a cell.
  Handle<Object> contentPanel, exclusiveContentPanel, productPreview, exclusiveProductPreview;
  Handle<Button> closeButton;

 private:
  /// Not with the scene: most levels never open the shop.
  void OnCreate() override { CreateStoreItems(); }
  void OnStart() override;
};

class ShopSoundsMonoBehaviour : public BaseScreenController {
 public:
  static ShopSoundsMonoBehaviour& Find();

  void BuyItemSound() { Play(buyItemClip); }
  void SwitchCategoriesSound() { Play(switchCategoriesClip); }
  void SwitchDefaultItemSound() { Play(switchDefaultItemClip); }
  void SwitchExclusiveItemSound();

  AudioClip buyItemClip, switchCategoriesClip, switchDefaultItemClip, switchExclusiveItemClip;

 private:
  /// Through the game's sounds while the shop is away, as when an advert pays after it was put away.
  void Play(const AudioClip& clip);
};

}  // namespace dorvane
