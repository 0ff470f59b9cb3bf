#pragma once

#include "engine/scene/scenes.h"
#include "game/startup/fake_loading.h"

namespace dorvane::content {

/// The camera, which carries the title picture, and the canvas "LoadingCanvas" with the bar. Both
/// are tagged for the map builder, which removes them once the first level stands.
FakeLoading& BuildLoadingScreen(Scene& scene);

}  // namespace dorvane::content
