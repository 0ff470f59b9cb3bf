/*
 * Asks the platform services whether their dependencies are available and keeps the first outcome.
 * Initialize sends the question, and its callback and WaitForCheck share _check: the one records
 * the answer, the other looks at it once a frame and gives up after the time limit. Initialize
 * should run first, or the wait can only time out.
 */
#include "game/analytics/firebase_availability.h"

#include "game/startup/utils_dorvane.h"
#include "services/platform/platform_services.h"

namespace dorvane {
namespace {

constexpr float CheckTimeoutSeconds = 5;

}  // namespace

void FirebaseMonoBehaviour::Initialize() {
  Use<services::PlatformServices>().CheckDependencies({*this, [this](services::DependencyStatus status) {
                                                         // An answer that comes after the time limit finds
                                                         // the check already failed and is dropped.
                                                         if (_check != Check::Open) return;
                                                         if (status ==
                                                             services::DependencyStatus::Available) {
                                                           _check = Check::Succeeded;
                                                         } else {
                                                           Fail("Unavailable");
                                                         }
                                                       }});
}

Routine FirebaseMonoBehaviour::WaitForCheck() {
  // At half a second a frame, the loop ends after ten frames without an answer.
  for (float waited = 0; _check == Check::Open && waited < CheckTimeoutSeconds; waited += DeltaTime()) {
    co_await NextFrame();
  }
  if (_check == Check::Open) Fail("NoAnswer");
}

void FirebaseMonoBehaviour::Fail(std::string_view status) {
  _check = Check::Failed;
  LogError("Could not resolve all {} dependencies: {}", Use<services::PlatformServices>().Name(), status);
}

FirebaseAvailability& FirebaseAvailabilityFactory::Find() {
  const auto host = RequireObject("AnalyticsManager").Get<FirebaseMonoBehaviour>();
  if (!host) UtilsDorvane::LogAndCrash("FirebaseMonoBehaviour is null");
  return *host;
}

}  // namespace dorvane
