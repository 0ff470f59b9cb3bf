/*
 * Downloads a JSON list of device identifiers when the component starts, and stores it in a module
 * that TestDeviceList reads.
 */
#include "game/ads/test_ad_ids.h"

#include "engine/core/json.h"
#include "services/settings.h"

namespace dorvane {
namespace {

/// A module, so that the list outlasts the scene that fetched it.
struct TestDevices {
  static constexpr bool MadeOnFirstUse = true;
  std::vector<std::string> identifiers;
};

}  // namespace

// Refers to the stored list itself, so its contents change when a later fetch succeeds.
const std::vector<std::string>& TestAdIds::TestDeviceList() { return Use<TestDevices>().identifiers; }

Routine TestAdIds::FetchList() {
  const std::string host = Use<services::Settings>().storageHost;
  if (host.empty()) co_return;
  co_await Download(host, "Ambertoll/testing-identifiers.json");

  const Json list = Json::Parse(ResponseText());
  if (list.IsNull()) co_return;
  // Collected aside and then moved in, so a repeated fetch replaces the list instead of adding to
  // it.
  std::vector<std::string> identifiers;
  for (const Json& identifier : list.AsArray()) identifiers.push_back(identifier.AsString());
  Use<TestDevices>().identifiers = std::move(identifiers);
}

}  // namespace dorvane
