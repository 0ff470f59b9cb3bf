// The values that attribution, consent and advert revenue share. They live in the preferences, so every
// instance sees the same.
#pragma once

#include <string>

namespace dorvane {

enum class GDPRStatus { Unknown = 0, Applies = 1, DoesNotApply = 2, Obtained = 3 };

class GameProperties {
 public:
  virtual ~GameProperties() = default;

  /// What this player's adverts have earned, in US dollars.
  virtual float AdRevenueAmount() const = 0;
  virtual void SetAdRevenueAmount(float amount) = 0;
  /// Whether the install's conversion data has been handled.
  virtual bool InstallReferrerSet() const = 0;
  virtual void SetInstallReferrerSet(bool handled) = 0;
  virtual std::string UtmAdNetwork() const = 0;
  virtual void SetUtmAdNetwork(const std::string& network) = 0;
  virtual std::string UtmCampaignName() const = 0;
  virtual void SetUtmCampaignName(const std::string& campaign) = 0;
  virtual GDPRStatus GdprStatus() const = 0;
  virtual void SetGdprStatus(GDPRStatus status) = 0;
  /// Whether the player has accepted the privacy notice.
  virtual bool IsSignGDPR() const = 0;
  virtual void SetIsSignGDPR(bool isSigned) = 0;
};

class GamePropertiesImpl : public GameProperties {
 public:
  static int Level();
  /// The stored status, or while none is stored, the one that holds for this launch alone.
  static GDPRStatus IsGdprApplicableStatic();
  static void SetIsGdprApplicableStatic(GDPRStatus status);
  /// A status that is not stored, and counts only until the launch ends.
  static void SetGdprStatusForThisLaunch(GDPRStatus status);

  float AdRevenueAmount() const override;
  void SetAdRevenueAmount(float amount) override;
  bool InstallReferrerSet() const override;
  void SetInstallReferrerSet(bool handled) override;
  std::string UtmAdNetwork() const override;
  void SetUtmAdNetwork(const std::string& network) override;
  std::string UtmCampaignName() const override;
  void SetUtmCampaignName(const std::string& campaign) override;
  GDPRStatus GdprStatus() const override { return IsGdprApplicableStatic(); }
  void SetGdprStatus(GDPRStatus status) override { SetIsGdprApplicableStatic(status); }
  bool IsSignGDPR() const override;
  void SetIsSignGDPR(bool isSigned) override;
};

}  // namespace dorvane
