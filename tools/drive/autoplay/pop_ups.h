// Gets past whatever the game opens by itself between levels, as a player would: by its buttons.
#pragma once

#include "drive/driver.h"

namespace dorvane::drive {

/// Taps the way out of one pop-up, or out of an advert. False when none is in reach just now.
bool DismissPopUp(Driver& driver);
/// Dismisses pop-ups until `isClear` holds. Throws when it has not within half a minute.
void DismissPopUpsUntil(Driver& driver, const std::function<bool()>& isClear);

}  // namespace dorvane::drive
