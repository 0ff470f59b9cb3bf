/*
 * Answers from a set in memory and mirrors each new id to the preferences. Load must run before
 * the first Add, or ids from earlier launches would count as new.
 */
#include "game/purchases/reported_transactions.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace dorvane {

Json::Array ReportedTransactions::Saved() {
  const std::string text = Use<Preferences>().GetString(Key, "[]");
  const Json saved = Json::ParseOrNull(text);
  if (saved.IsArray()) return saved.AsArray();
  LogWarning("The record of reported purchases could not be read, and starts again: {}", text);
  return {};
}

void ReportedTransactions::Load() {
  for (const Json& id : Saved()) {
    if (id.IsString()) _reported.insert(id.AsString());
  }
}

bool ReportedTransactions::Add(const std::string& transactionId) {
  if (transactionId.empty()) return true;
  if (!_reported.insert(transactionId).second) return false;
  // Appends to the stored array instead of writing out the set, which keeps the earlier entries in
  // their order.
  Json::Array saved = Saved();
  saved.emplace_back(transactionId);
  Use<Preferences>().SetString(Key, Json(std::move(saved)).Dump());
  return true;
}

}  // namespace dorvane
