// Screens and their layouts.
//
//   ui::Preset(screen, "MainPreset").Main().Show({dim, card}).Show({close}, 0.2f);
//
// A preset applies its layout whenever it is switched on. A main preset is always on, and so brings back the
// children that hiding the screen switched off; any other starts off, and waits for the screen's logic or for
// another preset that shows it.
#pragma once

#include <vector>

#include "content/kit/node.h"
#include "game/screens/screen_state.h"

namespace dorvane::ui {

/// Covers the safe part of its parent, and is off until the screens manager shows it.
Node Screen(Node parent, std::string name);

class Preset {
 public:
  Preset(Node screen, std::string name);

  Preset& Main();
  /// Switches the elements on after `delay` seconds; until then they are off. One that has no animator yet is
  /// made to pop in.
  Preset& Show(const std::vector<Node>& elements, float delay = 0);
  Preset& Hide(const std::vector<Node>& elements);
  /// What is listed after this holds only while a rewarded advert can be shown, or cannot. Give both layouts.
  Preset& WhenAdvert(bool isReady);

  operator Node() const { return _node; }
  operator Handle<Object>() const { return _node; }

 private:
  Node _node;
  Handle<ScreenStatePreset> _layout;
};

}  // namespace dorvane::ui
