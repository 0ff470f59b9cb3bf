#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/config/admin_config.h"
#include "game/config/build_manifest.h"
#include "services/http/http_client.h"
#include "support/loopback_server.h"
#include "support/remote_config_test.h"

namespace dorvane {
namespace {

using ConfigTest = RemoteConfigTest;
using Factory = QuillmarRemoteConfigFactory;
using testing::Contains;

TEST_F(ConfigTest, TheFactoryNeedsItsHostAndChoosesByTheKindOfBuild) {
  EXPECT_THROW(Factory::Create(), std::runtime_error);
  AddHost();
  const auto offline = Factory::Create();
  EXPECT_NE(offline, Factory::Create());
  EXPECT_TRUE(dynamic_cast<QuillmarConfigForAdminPanel*>(offline.get()))
      << "it takes the admin panel's overrides";
  const NonFirebaseRemoteConfigPresenterImpl defaults;
  EXPECT_EQ(defaults.Keys().size(), 35);
  EXPECT_EQ(defaults.Value("continuous_haptic_enabled"), "True");
  EXPECT_EQ(defaults.Value("native_banner_enabled"), "0");
  EXPECT_THROW(defaults.Value("unknown"), std::out_of_range);

  Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  EXPECT_EQ(Factory::Create(), nullptr) << "the host is not initialised";

  LaunchWithValues("{}");
  EXPECT_EQ(Factory::Create(), Factory::Create());
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) {
    EXPECT_EQ(Factory::Create()->Read(entry), offline->Read(entry)) << entry.key;
  }
}

TEST_F(ConfigTest, RemoteValuesAreReadAsTheirPropertysType) {
  LaunchWithValues(
      R"({"blade_growth_rate": ".5", "slicing_angular_drag": 0.00001, "continuous_haptic_duration": 7,
                       "shop_start_level": 4294967297, "inter_start_level": "soon", "banner_start_level": null,
                       "randomize_levels": 1, "continuous_haptic_enabled": false, "noads_buy_button_color": "green",
                       "extra": 3})");
  const auto config = Factory::Create();
  EXPECT_EQ(config->BladeGrowthRate(), 0.5f);
  EXPECT_EQ(config->SlicingAngularDrag(), 0.00001f);
  EXPECT_EQ(config->ConfigContinuousHapticDuration(), 7);
  EXPECT_EQ(config->ShopStartLevel(), 1);
  EXPECT_EQ(config->InterstitialAdStartingLevel(), 2);
  EXPECT_EQ(config->BannerAdStartingLevel(), 1);
  EXPECT_TRUE(config->RandomizeLevels());
  EXPECT_FALSE(config->ContinuousHapticEnabled());
  EXPECT_EQ(config->NoAdsButtonColor(), "green");
  EXPECT_THAT(config->Keys(), testing::AllOf(testing::SizeIs(36), Contains("extra")));

  folder.Write("values.json", R"({"shop_start_level": 30})");
  Use<Device>().SetPaused(true);
  EXPECT_EQ(config->ShopStartLevel(), 1);
  Use<Device>().SetPaused(false);
  EXPECT_EQ(config->ShopStartLevel(), 30) << "a resume fetches again";
  EXPECT_EQ(config->BladeGrowthRate(), 1);
}

TEST_F(ConfigTest, FetchesKeepToTheServicesSettings) {
  LaunchWithValues(R"({"shop_start_level": 20})");
  auto& service = Use<services::RemoteConfigService>();
  const auto config = Factory::Create();
  const auto fetch = [&] {
    service.FetchAndActivate();
    Use<services::HttpClient>().WaitForAnswers();
    RunFrames(1);
    return config->ShopStartLevel();
  };
  folder.Write("values.json", R"({"shop_start_level": 30})");
  service.SetConfigSettings({.minimumFetchInterval = std::chrono::seconds(10)});
  RunSeconds(1);
  EXPECT_EQ(fetch(), 20) << "too soon after the launch's fetch";
  RunSeconds(10);
  EXPECT_EQ(fetch(), 30);

  // An answer comes a frame later at the soonest.
  const services::LoopbackServer server({services::LoopbackServer::Ok(R"({"shop_start_level": 40})")});
  Use<services::Settings>().remoteConfig = server.Address();
  service.SetConfigSettings({.fetchTimeout = std::chrono::milliseconds(1)});
  EXPECT_EQ(fetch(), 30);
  service.SetConfigSettings({});
  EXPECT_EQ(fetch(), 40) << "the game's own settings leave the time to the service";
}

TEST_F(ConfigTest, AFloatThatDoesNotParseStopsTheProgram) {
  for (const std::string text : {"-1", "1e3", " 1", "0,5", "1.2.3", ".", "", "nan"}) {
    LaunchWithValues(Json(Json::Fields{{"blade_growth_rate", text}}).Dump());
    EXPECT_ANY_THROW(Factory::Create()->BladeGrowthRate());
    EXPECT_TRUE(Use<Device>().HasCrashed());
    EXPECT_THAT(TakeErrors(),
                Contains("Tried to parse \"" + text + "\" to float and failed. It came from \"remote\"."));
  }
}

TEST_F(ConfigTest, OverridesWinUntilTheirPreferenceGoes) {
  LaunchWithValues(R"({"blade_growth_rate": 3})");
  QuillmarConfigForAdminPanel config(Factory::Create());
  config.SetBladeGrowthRate(2.5f);
  config.SetRandomizeLevels(true);
  config.SetGetXButtonType("next");
  Use<Preferences>().SetInt("continuous_haptic_enabled", 2);
  EXPECT_EQ(config.BladeGrowthRate(), 2.5f);
  EXPECT_TRUE(config.RandomizeLevels());
  EXPECT_EQ(config.GetXButtonType(), "next");
  EXPECT_FALSE(config.ContinuousHapticEnabled());

  Use<Preferences>().Remove("blade_growth_rate");
  EXPECT_EQ(config.BladeGrowthRate(), 3);
}

TEST_F(ConfigTest, TheManifestTellsADistributionBuild) {
  const auto isDistribution = [](const char* variable, const char* resource) {
    Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", variable);
    Use<Resources>().Override("BuildManifest.json", resource);
    return BuildManifestExtensions::IsDistributionBuild(BuildManifestProvider::TryGetManifest());
  };
  EXPECT_FALSE(BuildManifestProvider::TryGetManifest());
  EXPECT_TRUE(isDistribution("true", "rubbish"));
  EXPECT_FALSE(isDistribution("TRUE", ""));
  EXPECT_TRUE(isDistribution("", R"({"cloudBuildTargetName": "android-distribution"})"));
  EXPECT_FALSE(isDistribution("", R"({"cloudBuildTargetName": "ANDROID-DISTRIBUTION"})"));
  EXPECT_FALSE(isDistribution("", "{}"));
  EXPECT_THROW(isDistribution("", "rubbish"), JsonError);
}

TEST_F(ConfigTest, BadSettingsAreReportedWithoutQuotingThem) {
  const DataFolder data(folder.Path());
  folder.Write("settings.json", R"({"online": false, "remote_config": 3, "onlin": true})");
  EXPECT_FALSE(services::Settings::Load(data).online);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("onlin"), testing::HasSubstr("remote_config")));

  folder.Write("settings.json", R"({"online": false, "ads_key": "secret)");
  EXPECT_TRUE(services::Settings::Load(data).online);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace dorvane
