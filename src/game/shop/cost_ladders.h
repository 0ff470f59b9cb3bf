// Lists of amounts by step, whose last entry repeats for ever.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace dorvane {

inline int Rung(const std::vector<int>& ladder, int step) {
  return ladder.at(std::min(static_cast<size_t>(step), ladder.size() - 1));
}

class ICurrentProductCos {
 public:
  virtual ~ICurrentProductCos() = default;
  virtual int GetCurrentCost(int step) const = 0;
};

/// The price of a group's next product.
class ProductCostController : public Component, public ICurrentProductCos {
 public:
  int GetCurrentCost(int step) const override { return Rung(costs, step); }

  std::vector<int> costs;
};

class IDiamondsToGet {
 public:
  virtual ~IDiamondsToGet() = default;
  virtual int DiamondsToGet(int clicksNumber) const = 0;
};

/// The diamonds of a prize, by how many came before it.
class PrizeDiamondsController : public Component, public IDiamondsToGet {
 public:
  int DiamondsToGet(int clicksNumber) const override { return Rung(costs, clicksNumber); }

  std::vector<int> costs;
};

class IDiamondsToGet2 {
 public:
  virtual ~IDiamondsToGet2() = default;
  virtual int DiamondsToGet(int clicksNumber) const = 0;
};

/// The diamonds that the next rewarded claim pays.
class GetMoreDiamondsController : public Component, public IDiamondsToGet2 {
 public:
  int DiamondsToGet(int clicksNumber) const override { return Rung(_costs, clicksNumber); }

  std::vector<int> _costs;
};

}  // namespace dorvane
