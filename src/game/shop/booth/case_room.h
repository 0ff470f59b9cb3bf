// The booth with three cases. The first is opened for nothing and the others for an advert each. They hold
// diamonds from two ladders that climb with every case ever opened, but the third holds the best prize: a
// blade that the player lacks, or else a fixed number of diamonds. A case pays as it begins to open, and only
// once.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "game/shop/product.h"

namespace dorvane {

/// On "TitlePanel": draws the best prize when the room starts, and shows it.
class NativeShopRewardProductTitle : public Component {
 public:
  /// None when every blade is owned.
  const ProductPtr& CurrentProduct() const { return _currentProduct; }
  /// Whether there is a blade to win.
  bool ValidateCurrentProduct() const { return _currentProduct != nullptr; }
  /// These three hand the blade over.
  void SetBoughtProduct();
  void SetActiveProduct();
  void InvokeProductEvent() { _currentProduct->SelectedEvent.Raise(); }

  Handle<Object> spawnProductModelPoint, crystalsCase;

 private:
  void OnStart() override;

  ProductPtr _currentProduct;
};

/// On the holder of the cases, beside an audio player.
class NativeShopRewardProductsInfo : public Component {
 public:
  void DisableAllFreeButtons();
  /// On the cases that are still shut.
  void EnableRewardButtons();

  /// Cases opened in this visit, the best one apart.
  int totalCountReceivedProducts = 0;
};

/// On each case, a child of the holder.
class NativeShopRewardProductState : public Component {
 public:
  static constexpr char UpdateCasePositionTrigger[] = "UpdateCasePositionTrigger";
  static constexpr char OpenCaseTrigger[] = "OpenCaseTrigger";
  static constexpr char TotalPrizesReceived[] = "NativeShopRewardTotalPrizesReceivedPrefs";
  static constexpr char TotalPrizesReceived2[] = "NativeShopRewardTotalPrizesReceivedPrefs2";

  void OpenForFree();
  void OpenForAdvert();
  void OpenBestPrize();
  /// The case has finished opening.
  void UpdateProductState();
  void EnableCheckMark() { checkMarkIcon->SetActive(true); }
  void UpdateProductPosition();
  void CreateStarsParticleEffect() { starsParticles->Play(); }

  void DisableAllFreeButtons() { Room().DisableAllFreeButtons(); }
  /// Each draws the case's diamonds, the first two from their ladders, the third the fixed amount.
  void UpdateNumberReceivedCrystals();
  void UpdateNumberReceivedCrystals2();
  void UpdateNumberReceivedCrystals3();
  void GiveOutCrystals();
  void StartOpenCaseAnimation();
  /// One second after the case begins to open.
  void EnableCrystalsImage() { ShowLater(crystalsImage); }
  void EnableBestPrizeIcon() { ShowLater(bestPrizeIcon); }
  void EnableRewardButton() { rewardButton->SetActive(true); }
  void RemoveRewardButton() { rewardButton->SetActive(false); }
  void DisableFreeButton() { freeButton->SetActive(false); }
  /// When the sound is on.
  void PlayProductSound();
  void BeginPurchaseEffects();
  void SendAnalyticsCrystalFreeCase();
  void SendAnalyticsCrystalRewardCase();
  void SendAnalyticsItemRewardCase();
  void SendAnalyticsNewItemAppliedEvent();

  bool IsShut() const { return _isShut; }
  int DiamondNumberToGet() const { return _diamondNumberToGet; }
  NativeShopRewardProductsInfo& Room() const {
    return Owner().Parent()->Require<NativeShopRewardProductsInfo>();
  }

  Handle<NativeShopRewardProductTitle> nativeShopRewardProductTitle;
  /// These carry the free ladder and the rewarded one.
  Handle<Object> diamondsToGetController1, diamondsToGetController2;
  int fixedRewardCrystals = 0;
  Handle<Object> currentCaseGameObject, currentCaseModel;
  Handle<Object> rewardButton, freeButton, crystalsImage, bestPrizeIcon, checkMarkIcon;
  Handle<ParticleSystem> starsParticles;
  AudioClip productBoughtSound;

 private:
  void ShowLater(const Handle<Object>& prize);

  int _diamondNumberToGet = 0;
  bool _isShut = true;
};

/// The two buttons, children of their case.
class NativeShopRewardFreeOpenCase : public Component {
 public:
  void FreeOpenCase() { Owner().Parent()->Require<NativeShopRewardProductState>().OpenForFree(); }
};

class NativeShopRewardOpenCase : public Component {
 public:
  void GetTargetProduct();

 private:
  void OnEnable() override;
};

/// On a case's animated model.
class NativeShopRewardAnimationEvents : public Component {
 public:
  void CaseOpenFinalEvent();

  Handle<NativeShopRewardProductState> nativeShopRewardProductState;
};

/// Within a case: shows the best prize's blade when it comes out.
class NativeShopRewardProductObject : public Component {
  void OnStart() override;
};

/// Within a case: shows its diamonds when they come out.
class NativeShopRewardCrystalsText : public Component {
  void OnStart() override;
};

}  // namespace dorvane
