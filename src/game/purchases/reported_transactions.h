// The store's transactions whose payment has been reported. A store may deliver one purchase again, after a
// restart or from an older copy of its receipts, yet the player paid once: revenue and statistics hear of
// each transaction once.
#pragma once

#include <set>
#include <string>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace dorvane {

class ReportedTransactions {
 public:
  /// The preference that keeps them, a JSON array of ids.
  static constexpr char Key[] = "ReportedPurchaseTransactions";

  /// Takes in those that earlier launches reported.
  void Load();
  /// True the first time it is given a transaction, which it keeps from then on. An empty id cannot be told
  /// apart from another, and is always new.
  bool Add(const std::string& transactionId);

 private:
  static Json::Array Saved();

  std::set<std::string> _reported;
};

}  // namespace dorvane
