// The booth that sells blades. Each panel of its screen offers one blade of its group, drawn when the panel
// starts, for diamonds or for an advert. Once the blade is won, or when the group is complete, both buttons
// go.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/label.h"
#include "game/shop/product.h"

namespace dorvane {

class NativeShopDefaultButton;

/// On the screen, beside an audio player.
class NativeShopDefaultState : public Component {
 public:
  void DisableAllGreenFrames();
  void UpdateButtonStatus();

  std::vector<Handle<Object>> greenFrames;
  std::vector<Handle<NativeShopDefaultButton>> nativeShopButtons;
};

/// On each panel, a child of the screen.
class NativeShopProductPreView : public Component {
 public:
  /// None when the group is complete.
  const ProductPtr& CurrentProduct() const { return _currentProduct; }
  /// Gives the player the blade, hands it to the hero and closes the offer.
  void HandOver();
  /// Marks the panel as the one whose blade is in use, and sets off the booth's effect.
  void Celebrate();
  void EnableNativeShopRewardWindow(NativeShopDefaultButton& button);

  std::string targetGroupId;
  Handle<Object> spawnProductModelPoint, completedGroupMark, completedMark, greenFrame;
  /// Every control that needs a blade on offer.
  std::vector<Handle<Object>> unlockProductButtons;
  AudioClip productBoughtSound;

 private:
  void OnStart() override;
  void CloseOffer();

  ProductPtr _currentProduct;
};

/// The buy button, a child of its panel. Its price is fixed when it starts.
class NativeShopDefaultButton : public Component {
 public:
  void GetTargetProduct();
  /// Greys it while it costs too much, unless it may then offer an advert instead.
  void SetButtonStatus();
  void EnableCompletedMark();
  /// When the sound is on.
  void PlayProductSound();
  NativeShopProductPreView& Panel() const { return Owner().Parent()->Require<NativeShopProductPreView>(); }

  Handle<Label> costText;

 private:
  void OnStart() override;

  int _currentProductCost = 0;
};

/// The advert button, a child of its panel.
class NativeShopRewardButton : public Component {
 public:
  void GetTargetProduct();
  /// When the sound is on.
  void PlayProductSound();

 private:
  void OnEnable() override;
};

}  // namespace dorvane
