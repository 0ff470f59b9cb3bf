/*
 * Checks the developer panel that reads and writes configuration properties by name. What the
 * panel can do depends on the configuration the factory gives it: none at all, a read-only remote
 * one, or the local one of an ordinary build. A refused write returns false and logs why, whereas
 * an unknown name throws. The last test covers the captions made from property names.
 */
#include "game/devtools/admin_panel.h"
#include "engine/storage/preferences.h"
#include "game/devtools/admin_panel_builder.h"
#include "support/remote_config_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;

class AdminPanelTest : public RemoteConfigTest {
 protected:
  // The panel picks up its configuration as it is added, so the build variable and the values must
  // be in place before this call.
  static AdminPanelForConfigSettings& OpenPanel() {
    return Object::Spawn("AdminPanel").Add<AdminPanelForConfigSettings>();
  }
};

TEST_F(AdminPanelTest, WithoutAConfigurationOrWithARemoteOneItLogsAndChangesNothing) {
  AddHost();
  // A distribution build that has not been launched has no remote configuration yet, so the
  // factory gives the panel a null one.
  Use<Device>().SetVariable("FASTLANE_DISTRIBUTION", "true");
  AdminPanelForConfigSettings& empty = OpenPanel();
  EXPECT_THAT(TakeErrors(), ElementsAre("The admin panel has no configuration to show"));
  // Reading without a configuration gives an empty result and logs nothing; only the write below
  // adds an error.
  EXPECT_FALSE(empty.GetValueByName("BladeGrowthRate"));
  EXPECT_FALSE(empty.SetValueByName("BladeGrowthRate", 2.0f));
  EXPECT_THAT(TakeErrors(), ElementsAre("BladeGrowthRate cannot be written: there is no configuration"));

  LaunchWithValues(R"({"blade_growth_rate": 3})");
  AdminPanelForConfigSettings& remote = OpenPanel();
  EXPECT_EQ(remote.GetValueByName("BladeGrowthRate"), ConfigSetting(3.0f));
  EXPECT_FALSE(remote.SetValueByName("BladeGrowthRate", 2.0f));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("BladeGrowthRate cannot be written: this configuration is read-only"));
  EXPECT_EQ(remote.GetValueByName("BladeGrowthRate"), ConfigSetting(3.0f));
  // A refused write must not leave its preference behind, where it could later pass for an
  // override.
  EXPECT_FALSE(Use<Preferences>().Has("blade_growth_rate"));
}

TEST_F(AdminPanelTest, ANameThatNoPropertyHasStopsTheProgram) {
  AddHost();
  AdminPanelForConfigSettings& panel = OpenPanel();
  EXPECT_EQ(panel.GetValueByName("ShopStartLevel"), ConfigSetting(12));
  EXPECT_ANY_THROW(panel.GetValueByName("Nothing"));
  EXPECT_ANY_THROW(panel.SetValueByName("Nothing", 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Property with name: Nothing doesn\u2019t exist",
                                        "Property with name: Nothing doesn\u2019t exist"));
}

TEST_F(AdminPanelTest, ControlsAreCaptionedWithTheWordsOfTheirProperty) {
  // A capital begins a word even if it stands alone, as the X does, and digits stay together as
  // one word: Level10Start becomes "Level 10 Start". Naming std::pair in the first entry settles
  // the type to which the other braces convert.
  for (const auto& [name, words] : {std::pair("BannerAdStartingLevel", "Banner Ad Starting Level"),
                                    {"GetXButtonType", "Get X Button Type"},
                                    {"NoAdsPopUpOptionIndex", "No Ads Pop Up Option Index"},
                                    {"Level10Start", "Level 10 Start"}}) {
    EXPECT_EQ(AdminPanelConfigSettingCreate::GetName(name), words);
  }
}

}  // namespace
}  // namespace dorvane
