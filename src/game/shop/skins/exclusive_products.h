// The exclusive shelf, whose skins are won one by one with rewarded adverts.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

class ProductModelMonoBehaviour;

/// On each of its cells, beside the ProductModelMonoBehaviour.
class ExclusiveProductModel : public Component {
 public:
  static constexpr char RewardButtonName[] = "RewardUnlockButton";
  static constexpr char LockedInfoName[] = "LockedProductText";

  /// Shows those two children exactly while the skin is not owned.
  void CheckAvailableProduct();
  void ChangeProductName(const std::string& targetName) { exclusiveProductNameText->SetText(targetName); }
  /// A set-up step: the name label is the cell's child "Name".
  void FindProductName() { exclusiveProductNameText = Owner().Child(NameTextName).Require<Label>(); }

  static constexpr char NameTextName[] = "Name";

  Handle<Label> exclusiveProductNameText;
};

/// Counts the adverts watched for its cell's skin, across launches.
class ExclusiveProductRewardButton : public Component {
 public:
  void ShowRewardVideo();
  /// A set-up step: the count label is the button's text.
  void FindCountText() { rewardCountText = Owner().Child("Face/Text").Require<Label>(); }

  /// The saved count's key is this, and then the product's id.
  std::string _getRewardProductExclusivePrefs;
  int maxRewardCount = 1;
  Handle<Label> rewardCountText;

 private:
  void OnEnable() override { UpdateRewardTextCount(); }
  void GetExclusiveProductCallback();
  void UpdateRewardTextCount();
  ProductModelMonoBehaviour& Cell() const;
  std::string ProductId() const;
  std::string GetCurrentProductIdPrefs() const { return _getRewardProductExclusivePrefs + ProductId(); }
  int RewardCount() const;
  void IncreaseRewardCount();
  void ResetRewardCount();
};

/// On the shelf: gives each cell its name.
class ContentExclusiveViewMonoBehaviour : public Component {
 public:
  std::vector<std::string> exclusiveProductNames;

 private:
  void OnEnable() override;
};

}  // namespace dorvane
