// The objects through which the game reaches analytics, the store, adverts and consent.
#pragma once

#include "engine/scene/scenes.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/startup/singleton_initializer.h"

namespace dorvane::content {

/// Adds them below the kept object `host`, and hands them to start-up.
void AddOutsideServices(Object& host, SingletonInitializer& startUp);

/// Adds the consent look-up and pop-up, and hands them and the notice on `loadingCanvas` to start-up.
void AddConsent(Scene& scene, Object& loadingCanvas, SingletonInitializer& startUp);

/// The advert policy of a level scene.
DorvaneAdsManager& AddAdvertPolicy(Scene& scene);

}  // namespace dorvane::content
