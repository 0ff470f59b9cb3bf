// The older No-Ads pop-up: one of a few variants, chosen by the remote option, with the banner kept away
// while it shows. The level flow no longer asks its rule; the rule stays for whoever does.
#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace dorvane {

class AnalyticsManager;
class DorvaneAdsManager;
class IAPManager;
class IBaseGameWrapper;
class QuillmarConfig;

class ShowNoAds : public Component {
 public:
  static constexpr char IsDelayNoAdsShowing[] = "IsDelayNoAdsShowing";
  static constexpr char IsShowLevelNoAdsShowing[] = "IsShowLevelNoAdsShowing";

  void ShowNoAdsScreen();
  /// The variants are switched off by whoever closes them.
  void HideScreen();
  /// Whether the pop-up is due on this level. With `delay`, a due pop-up is put off to the next question.
  bool IsShowScreen(int currentLevelNumber, bool delay);

  std::vector<Handle<Object>> options;

 private:
  void OnStart() override;
  void OnDestroy() override;
  int IsShowLevel() const;
  void SetIsShowLevel(int level) const;
  bool IsDelay() const;
  void SetIsDelay(bool delay) const;

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  Handle<IAPManager> _iAPManager;
  Handle<AnalyticsManager> _analyticsManager;
  Handle<IBaseGameWrapper> _baseGameWrapper;
  Handle<DorvaneAdsManager> _dorvaneAdsManager;
};

}  // namespace dorvane
