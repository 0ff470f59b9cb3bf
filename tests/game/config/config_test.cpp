/*
 * Checks how configuration values get from a JSON answer to typed properties, and what a property
 * gives when the answer is bad, late or absent. A typical test launches with a set of values,
 * takes a presenter from the factory and reads its properties; later answers come from values.json
 * or a loopback server and show only after another fetch has been activated. Errors gather in the
 * fixture until TakeErrors is called, so their order and number are part of what is checked. The
 * last tests turn to the admin panel's overrides, the build manifest that marks a distribution
 * build, and the settings file.
 */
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
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ConfigTest, TheFactoryNeedsItsHostAndChoosesByTheKindOfBuild) {
  // This has to come before AddHost, since it expects the factory to throw while there is no host.
  EXPECT_THROW(Factory::Create(), std::runtime_error);
  AddHost();
  const auto offline = Factory::Create();
  // The first presenter is still held while the second is made, so the two cannot share an address
  // by reuse. A plain build gets a new presenter from each call, whereas the distribution build
  // below gets the same one.
  EXPECT_NE(offline, Factory::Create());
  EXPECT_TRUE(dynamic_cast<NonFirebaseRemoteConfigPresenterImpl*>(offline.get())) << "the plain defaults";
  EXPECT_EQ(offline->Keys().size(), 35);
  EXPECT_EQ(offline->Value("continuous_haptic_enabled"), "True");
  EXPECT_EQ(offline->Value("native_banner_enabled"), "0");
  EXPECT_THROW(offline->Value("unknown"), std::out_of_range);
  // Only the admin panel reads the overrides.
  Use<Preferences>().SetInt("banner_start_level", 2);
  EXPECT_EQ(Factory::Create()->BannerAdStartingLevel(), 1);

  Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  EXPECT_EQ(Factory::Create(), nullptr) << "the host is not initialised";

  // An empty object is a valid answer that sets nothing, so the remote presenter must agree with
  // the plain one on the keys and on the default of each entry.
  LaunchWithValues("{}");
  EXPECT_EQ(Factory::Create(), Factory::Create());
  EXPECT_THAT(Factory::Create()->Keys(), testing::UnorderedElementsAreArray(offline->Keys()));
  for (const ConfigEntry& entry : DefaultConfigValues::Defaults()) {
    EXPECT_EQ(Factory::Create()->Read(entry), offline->Read(entry)) << entry.key;
  }
}

TEST_F(ConfigTest, RemoteValuesAreReadAsTheirPropertysType) {
  // Mixes types on purpose: a number in a string, a whole number for a float, a number for a bool,
  // and values that do not fit their property at all.
  LaunchWithValues(
      R"({"blade_growth_rate": ".5", "slicing_angular_drag": 0.00001, "continuous_haptic_duration": 7,
                       "shop_start_level": 4294967297, "inter_start_level": "soon", "banner_start_level": null,
                       "randomize_levels": 1, "continuous_haptic_enabled": false, "noads_buy_button_color": "green",
                       "extra": 3})");
  const auto config = Factory::Create();
  EXPECT_EQ(config->BladeGrowthRate(), 0.5f);
  EXPECT_EQ(config->SlicingAngularDrag(), 0.00001f);
  EXPECT_EQ(config->ConfigContinuousHapticDuration(), 7);
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits. Reading 12, the default,
  // shows that it was refused instead.
  EXPECT_EQ(config->ShopStartLevel(), 12) << "past the range of an int";
  EXPECT_EQ(config->InterstitialAdStartingLevel(), 2);
  EXPECT_EQ(config->BannerAdStartingLevel(), 1);
  EXPECT_TRUE(config->RandomizeLevels());
  EXPECT_FALSE(config->ContinuousHapticEnabled());
  EXPECT_EQ(config->NoAdsButtonColor(), "green");
  // A key that no property knows is still listed: the 35 known keys and "extra" make 36.
  EXPECT_THAT(config->Keys(), testing::AllOf(testing::SizeIs(36), Contains("extra")));

  // Exactly two values are complained of. The null for banner_start_level also gave the default,
  // but without an error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4294967297"), HasSubstr("soon")));

  // Writing the file changes nothing by itself, and neither does pausing; the resume starts the
  // fetch. The presenter taken before it shows the new value, so callers may keep theirs.
  folder.Write("values.json", R"({"shop_start_level": 30})");
  Use<Device>().SetPaused(true);
  EXPECT_EQ(config->ShopStartLevel(), 12);
  Use<Device>().SetPaused(false);
  EXPECT_EQ(config->ShopStartLevel(), 30) << "a resume fetches again";
  // The new answer has no blade_growth_rate, so the 3 keys of difference do not linger: an
  // activated answer replaces the earlier values as a whole, and the property drops from 0.5 to
  // its default of 1.
  EXPECT_EQ(config->BladeGrowthRate(), 1);
}

TEST_F(ConfigTest, FetchesKeepToTheServicesSettings) {
  LaunchWithValues(R"({"shop_start_level": 20})");
  auto& service = Use<services::RemoteConfigService>();
  const auto config = Factory::Create();
  // Waiting for the answer is not enough: the frame that follows lets the game take it up, and a
  // read before that would still give the old value.
  const auto fetch = [&] {
    service.FetchAndActivate();
    Use<services::HttpClient>().WaitForAnswers();
    RunFrames(1);
    return config->ShopStartLevel();
  };
  folder.Write("values.json", R"({"shop_start_level": 30})");
  // The interval counts from the launch's own fetch. One second later the fetch is refused and 20
  // stays; after ten more, 11 s in all, it goes through and gives 30.
  service.SetConfigSettings({.minimumFetchInterval = std::chrono::seconds(10)});
  RunSeconds(1);
  EXPECT_EQ(fetch(), 20) << "too soon after the launch's fetch";
  RunSeconds(10);
  EXPECT_EQ(fetch(), 30);

  // An answer comes a frame later at the soonest.
  const services::LoopbackServer server({services::LoopbackServer::Ok(R"({"shop_start_level": 40})")});
  Use<services::Settings>().remoteConfig = server.Address();
  // One millisecond is shorter than a frame, so the fetch times out before its answer can be taken
  // up. The settings are replaced as a whole, so the ten-second interval set above is gone too.
  service.SetConfigSettings({.fetchTimeout = std::chrono::milliseconds(1)});
  EXPECT_EQ(fetch(), 30);
  service.SetConfigSettings({});
  EXPECT_EQ(fetch(), 40) << "the game's own settings leave the time to the service";
}

// A kept copy serves at every later launch, so a value that stopped the game would stop it for good.
TEST_F(ConfigTest, AValueThatCannotBeReadOrLeavesNoGameCountsAsItsDefaultAndIsSaidOnce) {
  // Values are raw JSON, so strings bring their own quotes. 1e39 is too large for a float, while
  // 1e30 fits one and is refused all the same. 4294967346 is 2^32 + 50 and -4294967297 is -2^32 -
  // 1, which would pass for 50 and -1 if cut to 32 bits.
  const std::vector<std::pair<const char*, std::string>> refused{
      {"blade_growth_rate", R"("-1")"},
      {"blade_growth_rate", R"("1,5")"},
      {"blade_growth_rate", R"("")"},
      {"blade_growth_rate", "true"},
      {"blade_growth_rate", "1e39"},
      {"blade_growth_rate", R"("1e3")"},
      {"blade_growth_rate", "0"},
      {"blade_growth_rate", "1000"},
      {"blade_growth_rate", "1e30"},
      {"chestbox_delta_percentage", "4294967346"},
      {"chestbox_delta_percentage", "1e12"},
      {"chestbox_delta_percentage", "-4294967297"}};
  for (const auto& [key, value] : refused) {
    SCOPED_TRACE(value);
    LaunchWithValues(fmt::format(R"({{"{}": {}}})", key, value));
    const auto config = Factory::Create();
    // Three rounds of reads must leave a single error, which names the key; an error for each read
    // would fail the match below.
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(config->BladeGrowthRate(), 1);
      EXPECT_EQ(config->ChestBoxDeltaPercentage(), 10);
    }
    EXPECT_FALSE(Use<Device>().HasCrashed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key)));
  }

  // However odd, a value that still gives a game is kept.
  LaunchWithValues(R"({"blade_growth_rate": 0.05, "chestbox_delta_percentage": -2147483648})");
  // The accepted 0.05 and 34.5 lie between the refused 0 and 1000. INT_MIN is the lowest value an
  // int can hold, so it tests the very edge of the range check.
  EXPECT_EQ(Factory::Create()->BladeGrowthRate(), 0.05f);
  EXPECT_EQ(Factory::Create()->ChestBoxDeltaPercentage(), INT_MIN);
  LaunchWithValues(R"({"blade_growth_rate": "34.5"})");
  EXPECT_EQ(Factory::Create()->BladeGrowthRate(), 34.5f);
}

TEST_F(ConfigTest, OnlyAJsonObjectIsKeptAsTheLastGoodValues) {
  LaunchWithValues(R"({"shop_start_level": 20})");
  // Three of these are valid JSON, and only "{" fails to parse, so the check must look at the type
  // of the root as well as at whether it can be read.
  for (const char* answer : {"[1]", "{", "3", R"("text")"}) {
    folder.Write("values.json", answer);
    Use<Device>().SetPaused(true);
    Use<Device>().SetPaused(false);
    RunFrames(1);
    EXPECT_EQ(Factory::Create()->ShopStartLevel(), 20) << answer;
  }
  // With the file gone the launch has nothing to fetch, so 20 can come only from the copy stored
  // earlier, which the four bad answers must not have replaced.
  std::filesystem::remove(folder / "values.json");
  Launch();
  EXPECT_EQ(Factory::Create()->ShopStartLevel(), 20) << "the kept copy serves";
}

TEST_F(ConfigTest, OverridesWinUntilTheirPreferenceGoes) {
  LaunchWithValues(R"({"blade_growth_rate": 3})");
  QuillmarConfigForAdminPanel config(Factory::Create());
  config.SetBladeGrowthRate(2.5f);
  config.SetRandomizeLevels(true);
  config.SetGetXButtonType("next");
  // Writes the preference directly under the property's key. The default is true, so reading false
  // shows both that the override is used and that 2 does not count as true.
  Use<Preferences>().SetInt("continuous_haptic_enabled", 2);
  EXPECT_EQ(config.BladeGrowthRate(), 2.5f);
  EXPECT_TRUE(config.RandomizeLevels());
  EXPECT_EQ(config.GetXButtonType(), "next");
  EXPECT_FALSE(config.ContinuousHapticEnabled());

  // The same object falls back to the remote 3 at once, so an override is looked up at the read
  // and not held in the object.
  Use<Preferences>().Remove("blade_growth_rate");
  EXPECT_EQ(config.BladeGrowthRate(), 3);
}

TEST_F(ConfigTest, TheManifestTellsADistributionBuild) {
  // Sets both sources afresh for each case, the environment variable and the manifest resource, so
  // no case inherits from the one before.
  const auto isDistribution = [](const char* variable, const char* resource) {
    Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", variable);
    Use<Resources>().Override("BuildManifest.json", resource);
    return BuildManifestExtensions::IsDistributionBuild(BuildManifestProvider::TryGetManifest());
  };
  EXPECT_FALSE(BuildManifestProvider::TryGetManifest());
  // With the variable at "true" an unreadable manifest does no harm; in the last case the same
  // text throws, because there the manifest has to decide. Both comparisons mind upper and lower
  // case.
  EXPECT_TRUE(isDistribution("true", "rubbish"));
  EXPECT_FALSE(isDistribution("TRUE", ""));
  EXPECT_TRUE(isDistribution("", R"({"cloudBuildTargetName": "android-distribution"})"));
  EXPECT_FALSE(isDistribution("", R"({"cloudBuildTargetName": "ANDROID-DISTRIBUTION"})"));
  EXPECT_FALSE(isDistribution("", "{}"));
  EXPECT_THROW(isDistribution("", "rubbish"), JsonError);
}

TEST_F(ConfigTest, BadSettingsAreReportedWithoutQuotingThem) {
  const DataFolder data(folder.Path());
  // One key has a value of the wrong type and one is unknown. Each is reported by name, and the
  // valid "online" is still applied.
  folder.Write("settings.json", R"({"online": false, "remote_config": 3, "onlin": true})");
  EXPECT_FALSE(services::Settings::Load(data).online);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("onlin"), testing::HasSubstr("remote_config")));

  // The string is never closed, so the whole file is unreadable and "online" keeps its default of
  // true. The error must leave out the file's text, which may hold keys.
  folder.Write("settings.json", R"({"online": false, "ads_key": "secret)");
  EXPECT_TRUE(services::Settings::Load(data).online);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace dorvane
