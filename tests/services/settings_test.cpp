/*
 * Checks where settings come from: the defaults in the assets, and over them the settings.json of
 * the data folder. Settings::Load merges the two entry by entry, but a file above the size cap
 * counts for nothing and logs an error.
 */
#include "services/settings.h"

#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace services {
namespace {

using engine::Use;
using testing::HasSubstr;

class SettingsTest : public engine::EngineTest {
 protected:
  TempFolder folder;
};

TEST_F(SettingsTest, TheDefaultsShipInTheAssetsWithTheValuesThatTheCodeOnceHeld) {
  const Settings settings;
  EXPECT_TRUE(settings.online);
  EXPECT_FALSE(settings.consentRequired);
  EXPECT_EQ(settings.remoteConfig, "");
  EXPECT_EQ(settings.consentHost, "");
  EXPECT_EQ(settings.storageHost, "");
  EXPECT_EQ(settings.privacyUrl, "https://tolvenix.example/privacy.html");
  EXPECT_EQ(settings.termsUrl, "https://tolvenix.example/terms.html");
  EXPECT_EQ(settings.androidStoreUrl, "https://android-store.example");
  EXPECT_EQ(settings.iphoneStoreUrl, "https://iphone-store.example");
  EXPECT_EQ(settings.analyticsKey, "");
  EXPECT_EQ(settings.attributionKey, "Hm4RwT8vNq2ZpK6yBf3JdX");
  EXPECT_EQ(settings.adsKey, "");
  EXPECT_EQ(settings.bannerAdUnit, "00000000000000b1");
  EXPECT_EQ(settings.interstitialAdUnit, "00000000000000c2");
  EXPECT_EQ(settings.rewardedAdUnit, "00000000000000d3");
}

TEST_F(SettingsTest, TheDataFoldersFileOverridesThemEntryByEntry) {
  // Replaced before Load, which reads it as the lower layer. attribution_key stands in both, so
  // the file's "mine" wins; privacy_url stands only here and stays.
  Use<engine::Resources>().Override(Settings::DefaultsAsset,
                                    R"({"attribution_key": "shipped", "privacy_url": "https://a.example"})");
  folder.Write("settings.json", R"({"attribution_key": "mine", "online": false})");
  const engine::DataFolder data(folder.Path());
  const Settings settings = Settings::Load(data);
  EXPECT_EQ(settings.attributionKey, "mine");
  EXPECT_EQ(settings.privacyUrl, "https://a.example");
  EXPECT_FALSE(settings.online);
}

TEST_F(SettingsTest, AFileLargerThanItsCapIsIgnoredWhole) {
  // The padding alone fills the cap, so the text around it takes the file over. It is valid JSON,
  // which leaves its size as the reason to refuse it.
  folder.Write("settings.json",
               R"({"online": false, "pad": ")" + std::string(Settings::MaxFileBytes, 'x') + "\"}");
  const engine::DataFolder data(folder.Path());
  EXPECT_TRUE(Settings::Load(data).online);
  // Taking the error also keeps EngineTest's destructor from failing the test.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("larger than")));
}

}  // namespace
}  // namespace services
