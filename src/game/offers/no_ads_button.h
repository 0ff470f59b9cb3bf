// No-Ads buttons outside the start screen. The remote option chooses which of a few button variants a panel
// shows, and each variant may carry a mark that comes on from a given level.
#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace dorvane {

class AnalyticsManager;
class IAPManager;
class IBaseGameWrapper;
class QuillmarConfig;

class NoAdsButton : public Component {
 public:
  /// Switches the mark on from `levelWhichWhoButton` on; it never switches it off.
  void ShowNotification(int currentLevel);

  int levelWhichWhoButton = 0;
  Handle<Object> notification;
};

class NoAdsButtonChanger : public Component {
 public:
  /// Bound to the variants' buttons: only reports the click.
  void NoAdsButtonClick();
  /// Whether any variant is offered: not to an owner of No-Ads, not with the remote option 0, and not in
  /// Chinese.
  static bool IsOffered(const IAPManager& store, const QuillmarConfig& config);

  /// Each carries a `NoAdsButton`. Option n of the remote configuration shows the n-th.
  std::vector<Handle<Object>> buttonOptions;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Refresh();

  Handle<IAPManager> _iaPinitialize;
  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  int _currentLevel = 0;
  Handle<AnalyticsManager> _analytics;
  Handle<IBaseGameWrapper> _gameWrapper;
};

}  // namespace dorvane
