// The older No-Ads pop-up, which the UI scene carries over the level's screens.
#pragma once

#include "content/kit/kit.h"

namespace dorvane::content {

/// The pop-up "NoAdsPopUp", in the variants that the remote option chooses between.
void AddNoAdsPopUp(ui::Node root);

}  // namespace dorvane::content
