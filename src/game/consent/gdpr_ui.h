// The game's own consent pop-up. It shows only while the consent rules apply, and its confirm button works
// only once the box is ticked.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/game_properties.h"

namespace dorvane {

class GdprUi {
 public:
  virtual ~GdprUi() = default;

  /// From Show until the player confirms.
  virtual bool IsPopUpShown() const = 0;
  virtual void Show() = 0;
};

class GdprUiMonoBehaviour : public Component, public GdprUi {
 public:
  static constexpr Color ColorAccepted = Rgb(0x5e8765);
  static constexpr Color ColorNotAccepted = Rgb(0xf3ca52);

  Sprite checkedOn;
  Sprite checkedOff;
  Handle<Label> textTitle;
  Handle<Label> textTop;
  /// Its object also carries the button that opens the privacy policy.
  Handle<Label> textBottom;
  /// Its first image is tinted, and its second shows the tick.
  Handle<Button> buttonAccept;
  Handle<Button> buttonOk;
  Handle<Object> gdprPanel;

  void Construct(std::shared_ptr<GameProperties> gameProperties,
                 const Handle<AnalyticsManager>& analyticsManager);

  bool IsPopUpShown() const override { return _isPopUpShown; }
  void Show() override;

 private:
  void SetAccepted(bool accepted);
  void Confirm();
  void OpenPrivacyPolicy();

  Handle<AnalyticsManager> _analyticsManager;
  std::shared_ptr<GameProperties> _gameProperties;
  bool _wasAccepted = false;
  bool _isPopUpShown = false;
};

}  // namespace dorvane
