// Every paid advert is added to the player's lifetime revenue and reported to attribution and to the
// platform's analytics.
#pragma once

#include <memory>
#include <string>

#include "game/analytics/game_properties.h"
#include "game/prelude.h"
#include "game/startup/life_cycle.h"
#include "services/ads/ad_service.h"

namespace dorvane {

using services::AdType;

// One paid advert, in the form that every sender reads. Revenue is an amount in AdRevenueCurrency,
// and the strings own their text, so a copy does not depend on the advert it came from.
struct AdImpressionData {
  double Revenue = 0;
  std::string AdRevenueCurrency;
  std::string Country;
  std::string NetworkName;
  std::string AdUnitId;
  std::string Format;
  std::string Placement;
  std::string NetworkPlacement;
  std::string CreativeID;
  std::string RevenuePrecision;
  // The type is written with its namespace because the member has the same name, and a bare
  // `AdType` would change its meaning inside the struct.
  services::AdType AdType = services::AdType::Interstitial;
};

class AdImpressions {
 public:
  // The data is built for the one call to Raise, so a listener that needs it later must keep a
  // copy.
  Event<const AdImpressionData&> OnImpressionDataReadyEvent;

  virtual ~AdImpressions() = default;
};

class AdImpressionsImpl : public AdImpressions,
                          public SingletonInitialization,
                          public IDisposable,
                          public Trackable {
 public:
  explicit AdImpressionsImpl(std::shared_ptr<GameProperties> gameProperties)
      : _gameProperties(std::move(gameProperties)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void Report(AdType type, const services::AdInfo& advert);

  // Holds the running total that Report adds to.
  std::shared_ptr<GameProperties> _gameProperties;
};

/// Passes each impression on to one service.
class ImpressionSender : public SingletonInitialization, public IDisposable, public Trackable {
 public:
  explicit ImpressionSender(std::shared_ptr<AdImpressions> adImpressions)
      : _adImpressions(std::move(adImpressions)) {}

  void Initialize() override {
    // Send is virtual, so this pointer to the base's member reaches the version of the derived
    // class. A new sender has only to implement Send.
    _adImpressions->OnImpressionDataReadyEvent.Subscribe(*this, &ImpressionSender::Send);
  }
  void Dispose() override { _adImpressions->OnImpressionDataReadyEvent.Unsubscribe(*this); }

 private:
  virtual void Send(const AdImpressionData& impression) = 0;

  // Shared, so the event still exists when Dispose unsubscribes, whoever else has let go of it.
  std::shared_ptr<AdImpressions> _adImpressions;
};

class AppsFlyerImpressionSender : public ImpressionSender {
 public:
  using ImpressionSender::ImpressionSender;

 private:
  void Send(const AdImpressionData& impression) override;
};

class GoogleAdsImpressionSenderImpl : public ImpressionSender {
 public:
  using ImpressionSender::ImpressionSender;

 private:
  void Send(const AdImpressionData& impression) override;
};

}  // namespace dorvane
