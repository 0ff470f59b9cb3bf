/*
 * Passes each value straight through to the preferences under a fixed key, so the class itself
 * keeps no copy. Flags are stored as 0 or 1, and the consent status as the number of its enum
 * value. Consent has a second source: a status for the running launch, which counts while the
 * stored number is not a known status. Storing a known one therefore hides the launch's status
 * from then on.
 */
#include "game/analytics/game_properties.h"

#include "engine/storage/preferences.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {
namespace {

// These texts are the keys of data already saved on players' devices. Changing one makes the old
// value unreachable, and its getter returns the default again.
constexpr char AdRevenueAmountField[] = "AdRevenueAmount";
constexpr char InstallReferrerSetField[] = "InstallReferrerSetField";
constexpr char UtmAdNetworkField[] = "UtmAdNetworkField";
constexpr char UtmCampaignNameField[] = "UtmCampaignNameField";
constexpr char IsApplicableGdprField[] = "IsApplicableGdprField";
constexpr char SignedField[] = "GDPRSigned";

/// A module, so that it lasts as long as the launch and no longer.
struct LaunchGdprStatus {
  /// Unknown until this launch's look-up answers.
  static constexpr bool MadeOnFirstUse = true;
  GDPRStatus status = GDPRStatus::Unknown;
};

}  // namespace

int GamePropertiesImpl::Level() { return SavedLevel(); }

GDPRStatus GamePropertiesImpl::IsGdprApplicableStatic() {
  const auto status = static_cast<GDPRStatus>(Use<Preferences>().GetInt(IsApplicableGdprField, 0));
  // The number comes from storage, so its range is checked before it is used as a status. A stored
  // 2 is returned as DoesNotApply, while 0, 4 or -1 falls back to the launch's status.
  const bool known = status > GDPRStatus::Unknown && status <= GDPRStatus::Obtained;
  return known ? status : Use<LaunchGdprStatus>().status;
}

void GamePropertiesImpl::SetGdprStatusForThisLaunch(GDPRStatus status) {
  Use<LaunchGdprStatus>().status = status;
}

void GamePropertiesImpl::SetIsGdprApplicableStatic(GDPRStatus status) {
  // Storing Unknown writes 0, which puts the launch's status in force again.
  Use<Preferences>().SetInt(IsApplicableGdprField, static_cast<int>(status));
}

float GamePropertiesImpl::AdRevenueAmount() const {
  return Use<Preferences>().GetFloat(AdRevenueAmountField, 0);
}

void GamePropertiesImpl::SetAdRevenueAmount(float amount) {
  Use<Preferences>().SetFloat(AdRevenueAmountField, amount);
}

bool GamePropertiesImpl::InstallReferrerSet() const {
  return Use<Preferences>().GetInt(InstallReferrerSetField, 0) == 1;
}

void GamePropertiesImpl::SetInstallReferrerSet(bool handled) {
  Use<Preferences>().SetInt(InstallReferrerSetField, handled ? 1 : 0);
}

std::string GamePropertiesImpl::UtmAdNetwork() const {
  return Use<Preferences>().GetString(UtmAdNetworkField, "");
}

void GamePropertiesImpl::SetUtmAdNetwork(const std::string& network) {
  Use<Preferences>().SetString(UtmAdNetworkField, network);
}

std::string GamePropertiesImpl::UtmCampaignName() const {
  return Use<Preferences>().GetString(UtmCampaignNameField, "");
}

void GamePropertiesImpl::SetUtmCampaignName(const std::string& campaign) {
  Use<Preferences>().SetString(UtmCampaignNameField, campaign);
}

bool GamePropertiesImpl::IsSignGDPR() const { return Use<Preferences>().GetInt(SignedField, 0) == 1; }

void GamePropertiesImpl::SetIsSignGDPR(bool isSigned) {
  Use<Preferences>().SetInt(SignedField, isSigned ? 1 : 0);
}

}  // namespace dorvane
