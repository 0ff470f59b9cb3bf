// How the skin shop's shelves move and change colour.
#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace dorvane {

/// Fades between its plain colours and those of the exclusive shelf.
class CharacterShopScrollBar : public Component {
 public:
  static constexpr int VipColorIndex = 3;
  static constexpr float Speed = 1.25f;

  /// Follows the saved shelf.
  void ChangeColor();

  Color simpleBackgroundColor, simpleHandle, vipBackgroundColor, vipHandleColor;
  Handle<Image> background, handle;

 private:
  void OnDisable() override;
  Routine ChangeSimpleColorToVipWait() { return Fade(0, 1); }
  Routine ChangeVipColorToSimpleWait() { return Fade(1, 0); }
  Routine Fade(float fromVip, float toVip);
  void Paint(float vip);

  int _lastIndex = 0;
};

class ChangeBackgroundStyle : public Component {
 public:
  static constexpr char BlueParameter[] = "EnableBlueBackgroundBool";
  enum Style { Blue, Gold };

  /// A number that is no style does nothing.
  void ChangeBackgroundSprite(int index);

  Handle<Object> blueBackgroundGameObject, shadowGameObject;
  Sprite blueShadow, goldShadow;
};

/// On each shelf: its cells pop in one after another whenever it is shown.
class ContentViewMonoBehaviour : public Component {
 public:
  static constexpr char OpenShopTrigger[] = "OpenShopTrigger";

 private:
  void OnEnable() override { StartRoutine(OpenProductsAnimation()); }
  Routine OpenProductsAnimation();
};

/// On the scroll view: glides to a cell.
class ScrollData : public Component {
 public:
  void CenterToItem(float normalizePosition) {
    StartRoutine(ChangeScrollPositionCoroutine(normalizePosition));
  }

 private:
  Routine ChangeScrollPositionCoroutine(float newNormalizedPosition);
};

/// Added to a cell as it is unlocked.
class ShakeEffect : public Component {
 private:
  void OnEnable() override { StartRoutine(Shake(1, 1)); }
  void OnDisable() override;
  Routine Shake(float duration, float magnitude);

  Quat _rest = NoRotation;
};

}  // namespace dorvane
