/*
 * Acts as an advert network by asking Conditions how a request turns out and raising the outcome
 * on the AdEvents of the advert's type. For full-screen adverts, Load puts the type into _ready,
 * Show takes it out, and Display opens the window that _advertWindow then holds. The banner calls
 * work on the fields of _banner instead, and RefreshBanner makes the strip on the screen match
 * them, so a change to its loaded, visible or background field needs a refresh after it.
 */
#include "services/ads/local_ads.h"

#include <utility>

#include "services/ads/test_adverts.h"
#include "services/conditions.h"
#include "services/window/service_window.h"

namespace services {
namespace {

const AdError NoFill{1, "No advert is to be had", "the service is down"};
const AdError NotReady{2, "No advert is loaded", ""};
const AdError NotShown{3, "The advert could not be put on the screen", ""};

void Answer(std::function<void(bool)> answer) {
  engine::Use<Conditions>().Answer(Service::Ads, std::move(answer));
}

AdInfo Describe(AdType type, const std::string& unitId) {
  const auto advert = [&unitId](const std::string& format, double revenue) {
    return AdInfo{.unitId = unitId,
                  .format = format,
                  .networkName = "Test network",
                  .networkPlacement = "test_" + format,
                  .creativeId = "megaphone",
                  .revenue = revenue,
                  .revenuePrecision = "exact"};
  };
  switch (type) {
    case AdType::Interstitial: return advert("interstitial", 0.0015);
    case AdType::Rewarded: return advert("rewarded", 0.0025);
    default: return advert("banner", 0.0001);
  }
}

}  // namespace

void LocalAds::Start(const std::string& /*key*/, const std::vector<std::string>& /*testDevices*/) {
  // Started is raised whether or not the service is working; a failure shows up later, in the
  // answers to loads.
  Answer([this](bool /*worked*/) { Started.Raise(); });
}

void LocalAds::Load(AdType type, const std::string& /*unitId*/) {
  Answer([this, type](bool worked) {
    if (!worked) return Events(type).LoadFailed.Raise(NoFill);
    // Readiness is kept by type and not by unit, so two loads before a show still allow one show.
    _ready.insert(type);
    Events(type).Loaded.Raise();
  });
}

void LocalAds::Show(AdType type, const std::string& unitId) {
  // The load is spent at the call, not when the answer comes: of two shows after one load, the
  // second reports NotReady. It stays spent when the show fails, for instance because another
  // advert is still up.
  const bool wasReady = _ready.erase(type) > 0;
  Answer([this, type, unitId, wasReady](bool worked) {
    if (!wasReady) return Events(type).DisplayFailed.Raise(NotReady);
    if (!worked || _advertWindow) return Events(type).DisplayFailed.Raise(NotShown);
    Display(type, unitId);
  });
}

void LocalAds::Display(AdType type, const std::string& unitId) {
  AdEvents& events = Events(type);
  const AdInfo advert = Describe(type, unitId);
  TestAdvertActions actions{.click = [&events, advert] { events.Clicked.Raise(advert); },
                            .close =
                                [this, &events] {
                                  // The handle is emptied before Closed is raised, so a show
                                  // answered after that finds no advert in its way.
                                  window::Close(std::exchange(_advertWindow, {}));
                                  events.Closed.Raise();
                                }};
  // Setting this callback is also what makes OpenTestAdvert build the rewarded layout, so it stays
  // empty for other types.
  if (type == AdType::Rewarded) actions.reward = [&events, advert] { events.RewardEarned.Raise(advert); };
  _advertWindow = OpenTestAdvert(actions);
  events.Displayed.Raise();
  events.RevenuePaid.Raise(advert);
}

void LocalAds::CreateBanner(const std::string& unitId) {
  // A banner that is up stays up while its successor loads.
  Answer([this, unitId, request = ++_banner.request](bool worked) {
    // Two calls in a row carry requests 1 and 2; the answer to 1 then finds 2 here and is dropped
    // without an event. DestroyBanner raises the number too, so a load still under way cannot
    // bring the banner back.
    if (request != _banner.request) return;
    if (!worked) return Events(AdType::Banner).LoadFailed.Raise(NoFill);
    _banner.isLoaded = true;
    _banner.isPaid = false;
    Events(AdType::Banner).Loaded.Raise();
    RefreshBanner(unitId);
  });
}

void LocalAds::SetBannerVisible(const std::string& unitId, bool visible) {
  _banner.isVisible = visible;
  RefreshBanner(unitId);
}

void LocalAds::SetBannerBackground(const std::string& unitId, engine::Color color) {
  _banner.background = color;
  RefreshBanner(unitId);
}

void LocalAds::DestroyBanner(const std::string& unitId) {
  // Everything but the request number returns to its default, so the next banner has to be set
  // visible again and starts out white.
  _banner = {.request = _banner.request + 1};
  RefreshBanner(unitId);
}

void LocalAds::RefreshBanner(const std::string& unitId) {
  if (!_banner.isLoaded || !_banner.isVisible) return window::Close(std::exchange(_bannerWindow, {}));

  AdEvents& events = Events(AdType::Banner);
  const AdInfo advert = Describe(AdType::Banner, unitId);
  if (!_bannerWindow) _bannerWindow = OpenTestBanner([&events, advert] { events.Clicked.Raise(advert); });
  SetTestBannerBackground(*_bannerWindow, _banner.background);
  // Marks the load as paid before asking for the answer, so hiding, showing or recolouring the
  // banner brings no second payment. CreateBanner's answer clears the mark for a new load.
  if (!std::exchange(_banner.isPaid, true))
    Answer([&events, advert](bool /*worked*/) { events.RevenuePaid.Raise(advert); });
}

}  // namespace services
