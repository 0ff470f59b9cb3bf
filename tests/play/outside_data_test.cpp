// What comes from outside the game costs it a bounded amount of work and room, and nothing goes out offline.
// DORVANE_LONG_TESTS=1 gives the long forms.
#include <time.h>

#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "services/analytics/event_journal.h"
#include "services/http/http_client.h"
#include "services/settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const bool Long = std::getenv("DORVANE_LONG_TESTS") != nullptr;

std::string ManyKeys(int count) {
  std::string json = "{";
  for (int key = 0; key < count; ++key)
    json += fmt::format(R"({}"key_number_{}":"{}")", key ? "," : "", key, key);
  return json + "}";
}

class OutsideDataTest : public GameTest {
 protected:
  /// The main thread's time on a processor, which other work on the machine changes less than the wall
  /// clock's.
  static double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  /// Runs frames until `condition` holds, and gives the longest that one of them took.
  double LongestFrameUntil(const std::function<bool()>& condition, double seconds = Patience) {
    double longest = 0;
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) {
      const double start = ThreadSeconds();
      Player().RunFrames(1);
      const double took = ThreadSeconds() - start;
      longest = std::max(longest, took);
    }
    EXPECT_TRUE(condition());
    return longest;
  }

  std::size_t SavedUserProperties() {
    const auto text = ReadFile(folder / "user_properties.json");
    return text ? Json::Parse(*text).AsObject().size() : 0;
  }

  std::uintmax_t FolderBytes() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
      if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
  }
};

TEST_F(OutsideDataTest, ARemoteDocumentOfTwentyThousandKeysCostsNoVisibleFrameAndIsKeptWhole) {
  constexpr int Keys = 20000;
  RelaunchWithRemote(ManyKeys(Keys));
  // Four frames of a 60 Hz display, as the slowest of a busy machine's; more under the sanitizers. Once each
  // property was a write of the whole file, and so the frame took minutes.
#if defined(__SANITIZE_ADDRESS__)
  const double budget = 40.0 / 60;
#else
  const double budget = 4.0 / 60;
#endif
  EXPECT_LT(LongestFrameUntil([this] {
              Use<DataFolder>().Flush();
              return SavedUserProperties() >= Keys;
            }),
            budget);
  EXPECT_GE(SavedUserProperties(), static_cast<std::size_t>(Keys));

  // And at the next launch, from the kept copy, once the launch has read it.
  Relaunch();
  Player().RunFrames(1);
  int frames = 0;
  EXPECT_LT(LongestFrameUntil([&] { return ++frames > 10 * 60; }, 11), budget);
}

TEST_F(OutsideDataTest, WhatIsReadFromOutsideIsCappedAndSoIsEachLineOfTheJournal) {
  // A remote file past its cap is refused whole, and so leaves nothing in the data folder.
  const std::size_t big = Long ? 50 << 20 : services::MaxAnswerBytes + 1;
  std::string document =
      R"({"interstitial_ad_frequency_seconds": 5, "pad": ")" + std::string(big, 'x') + "\"}";
  RelaunchWithRemote(document);
  Wait(8);
  Use<DataFolder>().Flush();
  EXPECT_FALSE(fs::exists(folder / "remote_config.json"));
  EXPECT_LT(FolderBytes() - fs::file_size(folder / "remote-values.json"),
            2 * services::EventJournal::MaxFileBytes);

  // Under it, a value as long as the whole document becomes a user property whose journal line is cut.
  RelaunchWithRemote(R"({"pad": ")" + std::string(services::MaxAnswerBytes - 20, 'x') + "\"}");
  Wait(8);
  Relaunch();
  EXPECT_TRUE(fs::exists(folder / "remote_config.json"));
  bool cut = false;
  for (const char* name : {"events.old.jsonl", "events.jsonl"}) {
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);) {
      EXPECT_LE(line.size() + 1, services::EventJournal::MaxLineBytes);
      cut = cut || line.find("cut_bytes") != std::string::npos;
    }
  }
  EXPECT_TRUE(cut);
}

TEST_F(OutsideDataTest, OfflineNoRequestGoesOutAtAll) {
  using Server = services::LoopbackServer;
  const Server consent({Server::Ok(R"({"status": false})")}), storage({Server::Ok("[]")}),
      remote({Server::Ok("{}")});
  const auto settings = [&](bool online) {
    folder.Write("settings.json", Json(Json::Fields{{"online", online},
                                                    {"consent_host", consent.Address()},
                                                    {"storage_host", storage.Address()},
                                                    {"remote_config", remote.Address() + "/values.json"}})
                                      .Dump());
  };
  settings(false);
  Relaunch();
  Prefs().Remove("GDPRSigned");
  Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  Wait(70);
  EXPECT_FALSE(Use<Device>().IsOnline());
  EXPECT_THAT(consent.Requests(), testing::IsEmpty());
  EXPECT_THAT(storage.Requests(), testing::IsEmpty());
  EXPECT_THAT(remote.Requests(), testing::IsEmpty());

  // Online, the same settings ask.
  settings(true);
  Relaunch();
  Prefs().Remove("GDPRSigned");
  Wait(5);
  EXPECT_THAT(consent.Requests(), testing::ElementsAre("/getGDPRStatus"));
  EXPECT_THAT(storage.Requests(), testing::ElementsAre("/Ambertoll/testing-identifiers.json"));
}

}  // namespace
}  // namespace dorvane
