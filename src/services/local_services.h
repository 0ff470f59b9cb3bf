// The outside world as this machine provides it. A port to a phone replaces this one function.
#pragma once

#include "engine/core/runtime.h"

namespace services {

/// Call it once the settings, the storage and the device are installed.
void InstallLocalServices(engine::Runtime& runtime);

}  // namespace services
