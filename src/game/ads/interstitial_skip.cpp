/*
 * Deals out show and skip turns from a queue that holds one round of the configured pattern. Skip
 * takes a turn once the configured interval has passed, and Refill adds a new round when the queue
 * is empty.
 */
#include "game/ads/interstitial_skip.h"

#include "game/config/remote_config_factory.h"
#include "game/startup/utils_dorvane.h"

namespace dorvane {

void InterstitialSkipConfigurationMonoBehaviour::Initialize() {
  _quillmarConfig = QuillmarRemoteConfigFactory::Create();
}

bool InterstitialSkipConfigurationMonoBehaviour::Skip() {
  // Besides switching the rule off, this guarantees that Refill adds at least one entry, so
  // front() is valid even with a show amount of 0.
  if (_quillmarConfig->InterstitialAdSkipAmount() <= 0) return false;
  // Too early means left out, but no turn is used up and the timer runs on.
  if (_time < static_cast<float>(_quillmarConfig->InterstitialAdFrequencySeconds())) return true;
  _time = 0;
  if (_queue.empty()) Refill();
  const InterstitialAction next = _queue.front();
  _queue.pop();
  return next == InterstitialAction::Skip;
}

void InterstitialSkipConfigurationMonoBehaviour::Refill() {
  // With 2 to show and 1 to skip, the queue becomes Show, Show, Skip, and the next three turns
  // answer false, false, true.
  for (int left = _quillmarConfig->InterstitialAdShowAmount(); left > 0; --left)
    _queue.push(InterstitialAction::Show);
  for (int left = _quillmarConfig->InterstitialAdSkipAmount(); left > 0; --left)
    _queue.push(InterstitialAction::Skip);
}

InterstitialSkipConfiguration& InterstitialSkipFactory::Find() {
  const Handle<Object> host = FindObject("InterstitialSkipController");
  if (!host || !host->Get<InterstitialSkipConfigurationMonoBehaviour>()) {
    UtilsDorvane::LogAndCrash("InterstitialSkipConfigurationMonoBehaviour could not be located.");
  }
  return host->Require<InterstitialSkipConfigurationMonoBehaviour>();
}

}  // namespace dorvane
