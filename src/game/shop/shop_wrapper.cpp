/*
 * Keeps the shops' state as numbers in the preferences, under keys joined from an id and a fixed
 * mark. Purchases are filed by group and active products by type, so callers must pass the
 * matching id. A yes is stored as 1, and the cost step and the claims are checked for range when
 * read.
 */
#include "game/shop/shop_wrapper.h"

#include <limits>

#include "engine/storage/preferences.h"

namespace dorvane::ShopWrapper {
namespace {

// These texts are part of the saved keys: after a change to one, existing saves would read as
// their defaults.
constexpr char BoughtMarkSymbol[] = "Bought";
constexpr char ActiveMarkSymbol[] = "Active";
constexpr char GroupCostStepSymbol[] = "CostStep";
constexpr char GroupStartCostSymbol[] = "StartCost";
constexpr char GroupMaxCostSymbol[] = "MaxCost";
constexpr char FirstTimeKey[] = "FirstTimeShopOpened";
constexpr char DiamondClaimsKey[] = "GetDiamondsButton";

Preferences& Saved() { return Use<Preferences>(); }

// A prefix of "store-hat", id 3 and the bought mark give "store-hat3Bought".
std::string Key(const std::string& prefix, int id, const char* mark) {
  return prefix + std::to_string(id) + mark;
}

/// A stored count that is negative, or that cannot be raised, stands for its default.
int Count(const std::string& key, int fallback) {
  const int count = Saved().GetInt(key, fallback);
  // The claims counter adds 1 to this result, and raising the largest int would overflow, which is
  // undefined behaviour.
  return count < 0 || count == std::numeric_limits<int>::max() ? fallback : count;
}

}  // namespace

void SetPurchaseStatus(const std::string& groupId, int id, int value) {
  Saved().SetInt(Key(groupId, id, BoughtMarkSymbol), value);
}

bool GetPurchaseStatus(const std::string& groupId, int id) {
  // A missing entry, or a number other than 1, counts as not bought.
  return Saved().GetInt(Key(groupId, id, BoughtMarkSymbol), 0) == 1;
}

void SetActiveStatus(const std::string& typeId, int id, int value) {
  // Touches this one id. Whoever activates another product of the type must also clear the former
  // one.
  Saved().SetInt(Key(typeId, id, ActiveMarkSymbol), value);
}

bool GetActiveStatus(const std::string& typeId, int id) {
  return Saved().GetInt(Key(typeId, id, ActiveMarkSymbol), 0) == 1;
}

void SetGroupMaxCost(const std::string& groupId, int value) {
  Saved().SetInt(groupId + GroupMaxCostSymbol, value);
}

void SetGroupStartCost(const std::string& groupId, int value) {
  Saved().SetInt(groupId + GroupStartCostSymbol, value);
}

void SetGroupCostStep(const std::string& groupId, int value) {
  Saved().SetInt(groupId + GroupCostStepSymbol, value);
}

int GetGroupCostCurrentStep(const std::string& groupId) { return Count(groupId + GroupCostStepSymbol, 1); }

int GetCostStep(const std::string& groupId) { return Count(groupId + GroupCostStepSymbol, 0); }

// Returned as stored, without the range check of Count; a group with no saved maximum gives 0.
int GetCostMax(const std::string& groupId) { return Saved().GetInt(groupId + GroupMaxCostSymbol, 0); }

void SetShelfPosition(Vec2 pos, int shelfId) {
  Saved().SetFloat(Key("", shelfId, "x"), pos.x);
  Saved().SetFloat(Key("", shelfId, "y"), pos.y);
}

Vec2 GetShelfPosition(int shelfId) {
  // A shelf whose position was not saved yet comes back as (0, 0).
  return {Saved().GetFloat(Key("", shelfId, "x"), 0), Saved().GetFloat(Key("", shelfId, "y"), 0)};
}

// The default of 1 makes a missing entry mean yes; the setter below writes 0, which ends it for
// later launches too.
bool FirstTimeShopOpened() { return Saved().GetInt(FirstTimeKey, 1) == 1; }

void SetFirstTimeShopOpened() { Saved().SetInt(FirstTimeKey, 0); }

void SetGetDiamondsButtonClicksNumber() {
  // A stored -5 is read as 0, so the next claim saves 1.
  Saved().SetInt(DiamondClaimsKey, GetGetDiamondsButtonClicksNumber() + 1);
}

int GetGetDiamondsButtonClicksNumber() { return Count(DiamondClaimsKey, 0); }

}  // namespace dorvane::ShopWrapper
