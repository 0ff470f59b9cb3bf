// The game's own two ways of asking for consent.
#pragma once

#include "content/kit/node.h"
#include "engine/scene/scenes.h"
#include "game/consent/gdpr_ui.h"

namespace dorvane::content {

/// The screen "GDPR", switched off: the privacy notice with its link, and "Button_Play" still to be wired.
ui::Node AddPrivacyNotice(ui::Node parent);

/// The pop-up with the box to tick, switched off, on a canvas of its own.
GdprUiMonoBehaviour& BuildConsentPopUp(Scene& scene);

}  // namespace dorvane::content
