// What comes from outside the game costs it a bounded amount of work and room, and nothing goes out offline.
// DORVANE_LONG_TESTS=1 gives the long forms.
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/analytics/user_properties_initializer.h"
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

TEST_F(OutsideDataTest, ARemoteDocumentOfTwentyThousandKeysIsSentInBoundedFramesAndKeptWhole) {
  constexpr int Keys = 20000;
  // Once each property was a write of the whole file, and all of them came in one frame, which took minutes.
  const auto expectEachFrameBounded = [this] {
    std::size_t saved = SavedUserProperties();
    for (int frame = 0; frame < Patience * 60 && saved < Keys; ++frame) {
      Player().RunFrames(1);
      Use<DataFolder>().Flush();
      const std::size_t now = SavedUserProperties();
      ASSERT_LE(now - saved, static_cast<std::size_t>(UserPropertiesInitializer::PropertiesPerFrame));
      saved = now;
    }
    EXPECT_GE(saved, static_cast<std::size_t>(Keys));
  };
  RelaunchWithRemote(ManyKeys(Keys));
  expectEachFrameBounded();

  // And at the next launch, from the kept copy: the file starts whole, and the values are sent again as
  // gently.
  Relaunch();
  EXPECT_GE(SavedUserProperties(), static_cast<std::size_t>(Keys));
  fs::remove(folder / "user_properties.json");
  fs::remove(folder / "user_properties.json.bak");
  Relaunch();
  expectEachFrameBounded();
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
