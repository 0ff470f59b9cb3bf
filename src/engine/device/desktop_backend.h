// The real machine: its locale, clock, environment and browser, and its accelerometer and a game controller's
// rumble where it has them.
#pragma once

#include <memory>

#include "engine/device/device_backend.h"

namespace engine {

/// Let it go before the window system is shut down.
std::unique_ptr<DeviceBackend> MakeDesktopBackend();

}  // namespace engine
