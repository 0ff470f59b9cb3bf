// The larger pieces of the two win screens.
#pragma once

#include "content/kit/kit.h"

namespace dorvane::content {

/// Three stars that light up as the level earned them.
ui::Node ResultStars(ui::Node screen);
/// A ring that fills to a percentage, with stars round it and the sprint's picture on it.
ui::Node MissionRing(ui::Node screen);
/// The holder that makes the multiplier button at its own place, and the no-thanks button below that.
ui::Node MultiplierHolder(ui::Node screen);

}  // namespace dorvane::content
