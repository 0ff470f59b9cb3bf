// Layouts of a screen. A preset says which elements are on, after what delay, and how they glide in; the
// reader on the same object applies one each time that object is switched on.
#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"
#include "game/prelude.h"

namespace dorvane {

class IAdsManagerView;

/// Step k: after Time[k] more seconds, glide to Pos[k].
struct MovementList {
  std::vector<float> Time;
  std::vector<Vec2> Pos;
};

class ScreenStatePreset : public Component {
 public:
  struct Element {
    Handle<UiRect> rect;  ///< An empty entry is skipped.
    bool IsActive = true;
    /// Whether an element that is off is first put at NewStartPosition.
    bool EditStartPosition = false;
    Vec2 NewStartPosition{0};
    float StartTime = 0;
    bool MoveAfterStart = false;
    MovementList Movement;
  };

  /// Lists the siblings and the children of "ReusableUI" that are no presets and are not listed yet.
  void SetElements();
  bool ItemAlreadyExists(const UiRect& item) const;
  /// Fills the empty entries from the end of the list, taking them out of it.
  void SetNewElements(std::vector<Handle<UiRect>>& AllScreenElements);

  /// Whether this is the layout for when a rewarded advert can be shown.
  bool AdsExist = false;
  /// A glide covers this share of the remaining way each physics step, growing from the least to the most.
  float MovementMaxSpeed = 0.1f;
  float MovementMinSpeed = 0.01f;
  float MovementDeltaSpeed = 0.01f;
  std::vector<Element> UiElements;
};

class ScreenStateReader : public Component {
 public:
  bool MainPreset() const { return _mainPreset; }
  bool AdsLoaded() const { return _isAdsExists; }

  /// Chooses the preset by whether a rewarded advert can be shown, and again every second.
  bool _adsDependent = false;
  /// Stays on when its screen is hidden.
  bool _mainPreset = false;
  /// Asked for the adverts when the screens manager has none.
  Handle<Object> _adsObject;

 private:
  void OnEnable() override;
  Routine CheckAds();
  void StartScreenState();
  void SetActive(const ScreenStatePreset::Element& element);
  void SetMoveAfterStart(const ScreenStatePreset::Element& element);
  Routine Glide(Handle<UiRect> rect, float delay, Vec2 target);

  std::vector<Handle<ScreenStatePreset>> ExistingPresets;
  Handle<ScreenStatePreset> ActivePreset;
  Handle<IAdsManagerView> _adsManager;
  bool _isAdsExists = false;
  /// The elements that are still waiting for their turn.
  std::vector<RoutineHandle> _activeUI;
};

}  // namespace dorvane
