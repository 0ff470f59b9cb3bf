/*
 * Checks the two look-ups made over HTTP at start-up, the GDPR status and the list of test
 * devices, against a loopback server with scripted answers. Failures of the connection or the
 * server are retried with growing pauses, while an answer that arrives but cannot be used ends the
 * look-up. Pauses are measured on the game's clock, and the server's record of requests shows what
 * was asked. A replaced socket function counts network sockets for the whole program, which lets
 * the last test show that a game without hosts opens none.
 */
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "game/ads/test_ad_ids.h"
#include "game/analytics/game_properties.h"
#include "services/http/curl_http_client.h"
#include "services/settings.h"
#include "support/counter_test.h"
#include "support/loopback_server.h"

namespace {
// Atomic because libraries may open sockets on threads of their own.
std::atomic<int> networkSockets = 0;
}

// Takes the place of the C library's function for the whole test program, its libraries included.
extern "C" int socket(int domain, int type, int protocol) noexcept {
  // Counts IPv4 and IPv6 alone; sockets local to the machine, such as AF_UNIX, pass through
  // uncounted.
  if (domain == AF_INET || domain == AF_INET6) ++networkSockets;
  // Goes straight to the kernel, since a call to socket() would come back here without end. On
  // failure syscall gives -1 and sets errno, just as callers of socket() expect.
  return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

namespace dorvane {
namespace {

using Server = services::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

class WebLookUpTest : public CounterTest {
 protected:
  static services::Settings& Settings() { return Use<services::Settings>(); }

  /// Lets the server fail in every way before it answers `body`, and expects the pauses to double up to 64 s.
  void ExpectBackOff(std::string services::Settings::*host, const std::string& path,
                     const std::string& body) {
    // Seven failures and then the usable body, one answer for each request in this order.
    const Server server({Server::Status(500), Server::Stall(), Server::Rubbish(), Server::HangUp(),
                         Server::Status(404), Server::Status(503), Server::Status(500), Server::Ok(body)});
    // The host is a pointer to a member of Settings, so the same steps serve both look-ups.
    Settings().*host = server.Address();
    Prefs().Remove("GDPRSigned");  // The notice keeps the level away, and the four minutes cheap.
    WaitUntil([&] { return server.Requests().size() == 1; });

    auto& http = dynamic_cast<services::CurlHttpClient&>(Use<services::HttpClient>());
    std::vector<long> pauses;
    for (size_t asked = 2; asked <= 8; ++asked) {
      // The second request is the one that stalls, so it alone gets a timeout of one second. The
      // timeout is set before that request goes out and raised again once it has arrived.
      http.SetTimeout(std::chrono::milliseconds(asked == 2 ? 1000 : 60000));
      const double before = Use<Clock>().Time();
      WaitUntil([&] { return server.Requests().size() == asked; }, 70);
      // Rounding to whole seconds absorbs the few frames between the end of a pause and the
      // request's arrival.
      pauses.push_back(std::lround(Use<Clock>().Time() - before));
    }
    // Outlasts the longest pause of 64 s, so a ninth request after the good answer would show up
    // in the count of eight.
    Wait(70);
    EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_EQ(server.Requests(), std::vector(8, path));
  }
};

TEST_F(WebLookUpTest, TheConsentStatusIsAskedForUntilItIsKnownAndThenNeverAgain) {
  ExpectBackOff(&services::Settings::consentHost, "/getGDPRStatus", R"({"status": false})");
  EXPECT_EQ(GamePropertiesImpl::IsGdprApplicableStatic(), GDPRStatus::DoesNotApply);

  Relaunch();
  Prefs().Remove("GDPRSigned");
  // This server would answer the opposite. No request may reach it, because the status found
  // before the relaunch has been stored, and DoesNotApply counts as known.
  const Server server({Server::Ok(R"({"status": true})")});
  Settings().consentHost = server.Address();
  Wait(1);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebLookUpTest, TheTestDevicesAreAskedForUntilTheyAreKnown) {
  ExpectBackOff(&services::Settings::storageHost, "/Ambertoll/testing-identifiers.json", R"(["a", "b"])");
  EXPECT_THAT(TestAdIds::TestDeviceList(), ElementsAre("a", "b"));
}

TEST_F(WebLookUpTest, AnUnusableAnswerEndsALookUpWithNothingStored) {
  // The number is the sum of errors from both look-ups, which get the same body.
  const std::pair<const char*, size_t> bodiesAndErrors[] = {
      {R"({"status": "true"})", 1}, {"null", 1}, {R"(["a", 1])", 2}, {"<html>", 2}};
  Prefs().Remove("GDPRSigned");
  for (const auto& [body, errors] : bodiesAndErrors) {
    Relaunch();
    const Server server({Server::Ok(body)});
    Settings().consentHost = Settings().storageHost = server.Address();
    // The first pauses are 2 and 4 s, so a retry would show within ten seconds. Two requests, one
    // for each look-up, mean that neither was repeated.
    Wait(10);
    EXPECT_EQ(server.Requests().size(), 2u) << body;
    EXPECT_EQ(TakeErrors().size(), errors) << body;
    EXPECT_EQ(GamePropertiesImpl::IsGdprApplicableStatic(), GDPRStatus::Unknown) << body;
    EXPECT_THAT(TestAdIds::TestDeviceList(), IsEmpty()) << body;
  }
}

TEST_F(WebLookUpTest, WithNoHostTheRulesDoNotApplyForThisLaunchAloneAndAHostSetLaterIsAsked) {
  Prefs().Remove("GDPRSigned");  // Else the notice's consent is stored in the status's place.
  Wait(3);
  EXPECT_EQ(GamePropertiesImpl::IsGdprApplicableStatic(), GDPRStatus::DoesNotApply);
  // The status is set for the running game but not saved; had it been saved, the host given after
  // the relaunch would not be asked.
  EXPECT_FALSE(Prefs().Has("IsApplicableGdprField"));

  Relaunch();
  Prefs().Remove("GDPRSigned");
  const Server server({Server::Ok(R"({"status": true})")});
  Settings().consentHost = server.Address();
  WaitUntil([] { return GamePropertiesImpl::IsGdprApplicableStatic() == GDPRStatus::Applies; });
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/getGDPRStatus"});
  EXPECT_EQ(Prefs().GetInt("IsApplicableGdprField"), static_cast<int>(GDPRStatus::Applies));
}

TEST_F(WebLookUpTest, AServerThatStallsHoldsStartUpForFiveSecondsOnly) {
  const Server server({Server::Stall()});
  // Set before the relaunch, so that it holds for the launch being timed.
  options.waitsForServers = false;
  Relaunch();
  Settings().consentHost = Settings().storageHost = server.Address();
  OpenCounter();
  // Neither look-up gets an answer, yet the counter is reached about 5 s into the launch, and the
  // two waits do not add up to 10.
  EXPECT_NEAR(Use<Clock>().Time(), 5, 0.3);
}

TEST_F(WebLookUpTest, WithNoSettingsNoSocketIsOpened) {
  // The counter is shared by the whole program, so sockets opened by earlier tests have to be
  // cleared away.
  networkSockets = 0;
  // Makes this a distribution build, so the remote configuration's path is part of the walk as
  // well.
  Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  Wait(10);
  OpenCounter();
  Wait(3);
  Tap("Rewarded");
  Tap("Button_AdClose");
  Shop("BuyVip");
  Relaunch();
  EXPECT_EQ(networkSockets, 0);

  // The counter-check: a look-up opens its socket even if nothing listens at the address. Without
  // it, a count of 0 would also be seen if the replaced function were not in use.
  Settings().storageHost = "127.0.0.1:1";
  Wait(0.1);
  EXPECT_GT(networkSockets, 0) << "the count cannot see the HTTP client's sockets";
}

}  // namespace
}  // namespace dorvane
