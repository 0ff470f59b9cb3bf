#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/prelude.h"

namespace dorvane {

/// The base of the shops' buttons that pay diamonds for a rewarded advert. They all climb their ladders by
/// one saved count of claims.
class DiamondsForAdvert : public Component {
 public:
  static constexpr char TextNumberName[] = "Text_UnlockRandom";
  static constexpr char AdsOnImageName[] = "image_adsOn";
  static constexpr char AdsOffImageName[] = "image_adsOff";

  void GetDiamondsButtonClicked();
  void UpdateReward();

  Handle<Label> textNumber;
  Handle<Object> adsOnImage, adsOffImage;
  Color textNumberNotActive = White, textNumberActive = White;
  /// Carries the ladder. Without one, every claim pays `diamondNumberToGet`.
  Handle<Object> diamondsToGetController;
  int diamondNumberToGet = 0;

 protected:
  virtual std::string Placement() const = 0;
  virtual int LadderAmount(int claims) const = 0;
  /// The balance has risen.
  virtual void OnPaid() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateState(bool isReady);
  void RewardedShown();
};

}  // namespace dorvane
