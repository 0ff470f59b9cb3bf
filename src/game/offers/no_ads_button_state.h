// A panel that sells No-Ads and the VIP subscription. Once No-Ads is owned the panel shows nothing; until
// then, a button whose product cannot be bought is greyed.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace dorvane {

class AnalyticsManager;
class IAPManager;
class IBaseGameWrapper;
class QuillmarConfig;

class NoAdsButtonState : public Component {
 public:
  // The panel's parts, by name.
  static constexpr char BackGroundName[] = "BackGround";
  static constexpr char PreviewName[] = "Preview";
  static constexpr char ShowContent[] = "ShowContent";
  static constexpr char NoAds[] = "NoAds";
  static constexpr char VipSubscribe[] = "VipSubscribe";

  /// Bound to the buttons: only report the click.
  void NoAdsClick();
  void VipSubscribeClick();

  Handle<Object> _preview;

 private:
  void OnEnable() override;
  /// Greys the first button below ShowContent/`part`, when the panel has that part.
  void Disable(std::string_view part) const;

  Handle<IAPManager> _iapManager;
  Handle<AnalyticsManager> _analyticsManager;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Handle<IBaseGameWrapper> _gameWrapper;
};

}  // namespace dorvane
