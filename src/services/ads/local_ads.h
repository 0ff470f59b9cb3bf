// An advert service that draws its own test adverts and reports a small revenue for each. They keep the
// finger from the game, which runs on beneath them.
#pragma once

#include <set>

#include "engine/scene/object.h"
#include "services/ads/ad_service.h"

namespace services {

class LocalAds : public AdService {
 public:
  std::string Name() const override { return "Local"; }
  /// The code for an unknown country.
  std::string CountryCode() const override { return "ZZ"; }
  void SetConsent(const AdConsent& consent) override { _consent = consent; }
  /// Its adverts need no key, and are test adverts on every device.
  void Start(const std::string& key, const std::vector<std::string>& testDevices) override;

  void Load(AdType type, const std::string& unitId) override;
  bool IsReady(AdType type, const std::string& /*unitId*/) const override { return _ready.contains(type); }
  void Show(AdType type, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId) override;
  void SetBannerVisible(const std::string& unitId, bool visible) override;
  void SetBannerBackground(const std::string& unitId, engine::Color color) override;
  void DestroyBanner(const std::string& unitId) override;

  const AdConsent& Consent() const { return _consent; }

 private:
  struct Banner {
    /// Tells the answer to this banner's load from that to an earlier one's.
    int request = 0;
    bool isLoaded = false;
    bool isVisible = false;
    bool isPaid = false;
    engine::Color background = engine::White;
  };

  void Display(AdType type, const std::string& unitId);
  void RefreshBanner(const std::string& unitId);

  AdConsent _consent;
  std::set<AdType> _ready;
  engine::Handle<engine::Object> _advertWindow;
  Banner _banner;
  engine::Handle<engine::Object> _bannerWindow;
};

}  // namespace services
