#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace dorvane {

/// The dimming behind a pop-up: fades the image of its first child in when it is switched on.
class DarkBackground : public Component {
 public:
  /// Fades out, then switches its object off.
  void Disappear();
  /// Switches its object on, to fade in afresh even where a Disappear has not yet finished.
  void Appear();

  float _maxAlpha = 0.7f;
  /// Alpha added or taken at each step.
  float _dimmingSpeed = 0.06f;
  Color _color = White;

 private:
  void OnEnable() override;
  Routine FadeIn();
  Routine FadeOut();

  Handle<Image> _backGroundImage;
  bool _disappearing = false;
};

}  // namespace dorvane
