// Loads and shows adverts. Nothing happens inside a call: every outcome is an event of a later frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace services {

enum class AdType { Interstitial, Rewarded, Banner, MRec, AppOpen };

inline constexpr std::array AllAdTypes{AdType::Interstitial, AdType::Rewarded, AdType::MRec, AdType::Banner,
                                       AdType::AppOpen};

struct AdInfo {
  std::string unitId;
  std::string format;
  std::string networkName;
  std::string placement;
  std::string networkPlacement;
  std::string creativeId;
  /// In US dollars.
  double revenue = 0;
  std::string revenuePrecision;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string loadFailureInfo;
};

/// What can happen to the adverts of one type.
struct AdEvents {
  engine::Event<> Loaded;
  engine::Event<const AdError&> LoadFailed;
  engine::Event<> Displayed;
  engine::Event<const AdError&> DisplayFailed;
  engine::Event<const AdInfo&> Clicked;
  engine::Event<const AdInfo&> RewardEarned;
  engine::Event<const AdInfo&> RevenuePaid;
  engine::Event<> Closed;
  engine::Event<> Expanded;
  engine::Event<> Collapsed;

  void Unsubscribe(const engine::Trackable& owner) {
    const auto leave = [&owner](auto&... events) { (events.Unsubscribe(owner), ...); };
    leave(Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardEarned, RevenuePaid, Closed, Expanded,
          Collapsed);
  }
};

struct AdConsent {
  bool hasUserConsent = false;
  bool doNotSell = false;
  bool ageRestricted = false;

  bool operator==(const AdConsent&) const = default;
};

class AdService : public engine::Trackable {
 public:
  engine::Event<> Started;

  AdEvents& Events(AdType type) { return _events[static_cast<size_t>(type)]; }

  virtual std::string Name() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual void SetConsent(const AdConsent& consent) = 0;
  virtual void Start(const std::string& key, const std::vector<std::string>& testDevices) = 0;

  // Interstitial and rewarded adverts: each load is good for one show.
  virtual void Load(AdType type, const std::string& unitId) = 0;
  virtual bool IsReady(AdType type, const std::string& unitId) const = 0;
  virtual void Show(AdType type, const std::string& unitId) = 0;

  /// Loads the banner for the bottom centre of the screen. It is seen once it has loaded and is set visible.
  virtual void CreateBanner(const std::string& unitId) = 0;
  virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;
  virtual void SetBannerBackground(const std::string& unitId, engine::Color color) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;

 private:
  std::array<AdEvents, AllAdTypes.size()> _events;
};

}  // namespace services
