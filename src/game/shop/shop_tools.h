// What the logic of every shop needs.
#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "game/screens/screen_tools.h"
#include "game/shop/products_container.h"

namespace dorvane::shop {

ProductsContainer& Catalogue();
AdsManager& Ads();
bool IsOwned(const Product& product);
/// The products of one group or type that the player lacks: `NotOwned(&Product::GroupId, "store-hat")`.
std::vector<ProductPtr> NotOwned(std::string Product::*field, std::string_view value);
/// Makes it owned and active, and puts it on the hero.
void GrantAndUse(const Product& product);

int Balance();
/// Adds to the balance, and has the counter count there.
void ChangeBalance(int delta);

/// On the object's audio player.
void PlayIfSoundIsOn(Object& player, const AudioClip& clip);

/// Tells `show`, at once and then every second, whether a rewarded advert can be shown.
Routine PollRewarded(std::function<void(bool)> show);
/// The same, greying a reward button while none can.
Routine PollRewardButton(const Handle<Button>& button);

}  // namespace dorvane::shop
