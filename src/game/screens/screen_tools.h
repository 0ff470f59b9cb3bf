// What the logic of nearly every screen needs.
#pragma once

#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/progress/base_game_wrapper.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

/// The click event of the button on an element.
inline Event<>& ClickOf(const Handle<Object>& element) { return element->Require<Button>().clicked; }

AnalyticsManager& Analytics();
void PlayClick();
/// Loads the level scene again at once, with no advert.
void ReloadActiveScene();

}  // namespace dorvane
