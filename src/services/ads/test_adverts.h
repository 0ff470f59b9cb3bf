// What the local adverts look like. Each says plainly that it is a test.
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace services {

/// The strip at the bottom of the canvas that the banner takes.
inline constexpr float BannerHeight = 130;

struct TestAdvertActions {
  std::function<void()> click;
  std::function<void()> close;
  /// Makes it a rewarded advert, which calls this once it has been watched for long enough.
  std::function<void()> reward;
};

/// Covers the screen until its caller closes the window.
engine::Object& OpenTestAdvert(const TestAdvertActions& actions);

engine::Object& OpenTestBanner(std::function<void()> click);
void SetTestBannerBackground(engine::Object& banner, engine::Color color);

}  // namespace services
