/*
 * Leads the player to where the game is rated, by a store page or by the review service's in-app
 * flow. AwaitedAnswer turns the service's callbacks into routines that can be awaited. A request
 * has to be answered first, because its answer carries the ticket for the launch.
 */
#include "game/rating/store_pages.h"

#include "engine/device/device.h"
#include "game/config/build_manifest.h"
#include "game/version.h"
#include "services/review/review_service.h"
#include "services/settings.h"

namespace dorvane {
namespace {

using services::ReviewService;

/// An answer of the review service, for a routine to keep and wait for.
class AwaitedAnswer : public Trackable {
 public:
  Routine Request() {
    // Reply() clears the previous answer before the service is called, so Arrival() cannot mistake
    // an old answer for the new one, even if the service replies at once.
    Use<ReviewService>().RequestReviewFlow(Reply());
    return Arrival();
  }
  /// With the ticket that the request brought.
  Routine Launch() {
    // Copied out first, because Reply() resets the answer that holds the ticket.
    const int ticket = _answer->ticket;
    Use<ReviewService>().LaunchReviewFlow(ticket, Reply());
    return Arrival();
  }
  // Valid only once a Request or Launch has been awaited to its end, since it reads the answer
  // without checking that there is one.
  const std::string& Error() const { return _answer->error; }

 private:
  ReviewService::Reply Reply() {
    _answer.reset();
    return {*this, [this](const services::ReviewAnswer& answer) { _answer = answer; }};
  }
  // Looks once a frame, and ends without waiting if the answer is already there.
  Routine Arrival() {
    while (!_answer) co_await NextFrame();
  }

  std::optional<services::ReviewAnswer> _answer;
};

}  // namespace

GooglePlayStore::GooglePlayStore()
    : _production(BuildManifestExtensions::IsDistributionBuild(BuildManifestProvider::TryGetManifest())) {}

Routine GooglePlayStore::OpenAppPage() {
  if (!_production) {
    Use<Device>().OpenUrl(
        fmt::format("{}/store/apps/details?id={}", Use<services::Settings>().androidStoreUrl, ApplicationId));
    co_return;
  }
  AwaitedAnswer answer;
  co_await answer.Request();
  if (answer.Error().empty()) co_await answer.Launch();
}

Routine AppStore::OpenAppPage() {
  Use<Device>().OpenUrl(fmt::format("{}/app/{}", Use<services::Settings>().iphoneStoreUrl, ApplicationId));
  // The co_await makes this function a coroutine; without it, the body would have to return a
  // Routine itself.
  co_await NextFrame();
}

std::shared_ptr<Store> StoreFactory::CreateStore(const std::string& /*id*/) {
  return std::make_shared<GooglePlayStore>();
}

Routine RateUsMonoBehaviour::Review() {
  constexpr float Delay = 3;
  AwaitedAnswer answer;
  co_await answer.Request();
  if (answer.Error().empty()) {
    co_await Seconds(Delay);
    co_await answer.Launch();
  }
  // Covers both steps: a failed request skips the launch and leaves its own error here, while a
  // launch has replaced the request's answer with its own.
  if (!answer.Error().empty()) LogError("{}", answer.Error());
}

}  // namespace dorvane
