/*
 * Builds screens that start switched off, and presets that record which elements a layout shows or
 * hides. Show and Hide only append to the layout that _layout points to at that moment, so the
 * order of the chained calls matters.
 */
#include "content/kit/presets.h"

#include "content/kit/motion.h"
#include "game/screens/ui_screens_layer.h"
#include "game/utilities/screen_safe_area.h"

namespace dorvane::ui {

Node Screen(Node parent, std::string name) {
  const Node screen = Group(parent, std::move(name)).Filling().Off();
  screen->Add<ScreenSafeArea>();
  screen->Add<UIScreensLayer>().SetLayer();
  return screen;
}

Preset::Preset(Node screen, std::string name) : _node(Group(screen, std::move(name)).Off()) {
  _layout = _node->Add<ScreenStatePreset>();
  _node->Add<ScreenStateReader>();
}

Preset& Preset::Main() {
  _node.As<ScreenStateReader>()._mainPreset = true;
  _node->SetActive(true);
  return *this;
}

Preset& Preset::Show(const std::vector<Node>& elements, float delay) {
  for (const Node& element : elements) {
    // An element with its own animator keeps it, and a nested preset is only switched on, not
    // animated.
    if (!element->Get<Animator>() && !element->Get<ScreenStateReader>()) PopIn(element);
    _layout->UiElements.push_back({.rect = element.Off().Frame(), .StartTime = delay});
  }
  return *this;
}

Preset& Preset::Hide(const std::vector<Node>& elements) {
  for (const Node& element : elements)
    _layout->UiElements.push_back({.rect = element.Frame(), .IsActive = false});
  return *this;
}

Preset& Preset::WhenAdvert(bool isReady) {
  // The first call marks the layout in use, including what was listed before it; a later call
  // starts a second one. So WhenAdvert(true).Show({a}).WhenAdvert(false).Show({b}) gives two
  // layouts with one element each.
  if (std::exchange(_node.As<ScreenStateReader>()._adsDependent, true))
    _layout = _node->Add<ScreenStatePreset>();
  _layout->AdsExist = isReady;
  return *this;
}

}  // namespace dorvane::ui
