// Tells where an install came from, and collects what the player then earns the game.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/analytics/event_parameters.h"
#include "services/store/store_service.h"

namespace services {

struct PurchaseWatchOptions {
  bool sandbox = false;
  bool logsSubscriptions = false;
  bool logsOneTimePurchases = false;
  bool reportsValidation = false;
};

struct AdRevenue {
  std::string network;
  std::string mediation;
  double amount = 0;
  std::string currency;
  EventParameters details;
};

class AttributionService : public engine::Trackable {
 public:
  /// A JSON object as text; raised after every start.
  engine::Event<const std::string&> ConversionDataReceived;
  engine::Event<const std::string&> ConversionDataFailed;
  /// The game was opened through a tracked link.
  engine::Event<const std::string&> OpeningAttributed;
  engine::Event<const std::string&> OpeningAttributionFailed;
  /// What became of a watched purchase, in words that are safe to log.
  engine::Event<const std::string&> PurchaseRevenueValidated;
  engine::Event<const std::string&> ReceiptValidated;
  engine::Event<const std::string&> ReceiptValidationFailed;

  virtual void Configure(const std::string& developerKey, const std::string& appId) = 0;
  virtual void WaitForTrackingPermission(int seconds) = 0;
  virtual void SetDebugOutput(bool enabled) = 0;
  /// From now on the purchases that the game tells of are logged as revenue.
  virtual void WatchPurchases(const PurchaseWatchOptions& options) = 0;
  /// Logs a paid purchase as revenue, when purchases are watched. The game tells each transaction once,
  /// however often the store delivers it.
  virtual void LogPurchase(const StoreProduct& product) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  /// A line for the service's own debug output.
  virtual void Trace(const std::string& tag, const std::string& text) = 0;
};

}  // namespace services
