// The shops' saved state. Nothing is cached: every question goes to the preferences.
#pragma once

#include <string>

#include "game/prelude.h"

namespace dorvane::ShopWrapper {

void SetPurchaseStatus(const std::string& groupId, int id, int value);
bool GetPurchaseStatus(const std::string& groupId, int id);
void SetActiveStatus(const std::string& typeId, int id, int value);
bool GetActiveStatus(const std::string& typeId, int id);

void SetGroupMaxCost(const std::string& groupId, int value);
void SetGroupStartCost(const std::string& groupId, int value);
void SetGroupCostStep(const std::string& groupId, int value);
/// Two readers of the same step. One that was never written is 1 for the first and 0 for the second.
int GetGroupCostCurrentStep(const std::string& groupId);
int GetCostStep(const std::string& groupId);
int GetCostMax(const std::string& groupId);

void SetShelfPosition(Vec2 pos, int shelfId);
Vec2 GetShelfPosition(int shelfId);

bool FirstTimeShopOpened();
void SetFirstTimeShopOpened();

/// Counts one more rewarded claim of diamonds.
void SetGetDiamondsButtonClicksNumber();
int GetGetDiamondsButtonClicksNumber();

}  // namespace dorvane::ShopWrapper
