// Attribution that writes to the event journal. Every install on this machine is an organic one.
#pragma once

#include <optional>
#include "services/attribution/attribution_service.h"

#include "services/store/store_service.h"

namespace services {

class LocalAttribution : public AttributionService {
 public:
  // The journal needs no key, and this machine asks no permission to track.
  void Configure(const std::string& /*developerKey*/, const std::string& /*appId*/) override {}
  void WaitForTrackingPermission(int /*seconds*/) override {}

  void SetDebugOutput(bool enabled) override { _debugOutput = enabled; }
  void WatchPurchases(const PurchaseWatchOptions& options) override { _watch = options; }
  void LogPurchase(const StoreProduct& product) override;
  void Start() override;
  void StartAdRevenue() override { _logsAdRevenue = true; }

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void LogAdRevenue(const AdRevenue& revenue) override;
  void Trace(const std::string& tag, const std::string& text) override;

 private:
  std::optional<PurchaseWatchOptions> _watch;
  bool _debugOutput = false;
  bool _logsAdRevenue = false;
};

}  // namespace services
