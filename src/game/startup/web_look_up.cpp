/*
 * Requests one address in a loop without a limit on attempts: the HTTP callback fills `_response`,
 * and the coroutine looks for it frame by frame.
 */
#include "game/startup/web_look_up.h"

#include <algorithm>

#include "engine/core/build_kind.h"

namespace dorvane {
namespace {

constexpr int MaxDoublings = 6;

}  // namespace

Routine WebLookUp::Download(std::string host, std::string path) {
  const std::string url = host + (host.ends_with('/') ? "" : "/") + path;
  const Callback<const services::HttpResponse&> keep(*this,
                                                     [this](const auto& response) { _response = response; });
  while (true) {
    // Clears the last failure, or the wait below would end at once on the old answer.
    _response.reset();
    Use<services::HttpClient>().Get(url, keep);
    while (!_response) co_await NextFrame();
    if (_response->ok) co_return;

    if (IsDebugBuild) LogInfo("{}: {}", path, _response->error);
    ++_retryAttempt;
    co_await Seconds(1 << std::min(MaxDoublings, _retryAttempt));
  }
}

}  // namespace dorvane
