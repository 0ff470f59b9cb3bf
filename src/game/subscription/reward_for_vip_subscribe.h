// What a subscriber owns: every blade from 500 to 514 and every exclusive skin from 400 to 414. What he owned
// before is recorded as the grant is made, and is what he goes back to when the subscription lapses.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"
#include "game/shop/product.h"

namespace dorvane {

class ProductsContainer;

class RewardForVipSubscribe {
 public:
  virtual ~RewardForVipSubscribe() = default;
  virtual ProductsContainer& Products() = 0;
  virtual void GetReward() = 0;
  virtual void ReturnReward() = 0;
};

class RewardForVipSubscribePresenter {
 public:
  virtual ~RewardForVipSubscribePresenter() = default;
  /// Records what is owned, then owns the ranges. `record` is false when a grant is already in force, whose
  /// record must stay.
  virtual void GetReward(bool record) = 0;
  virtual void ReturnReward() = 0;
};

class RewardForVipSubscribePresenterImpl : public RewardForVipSubscribePresenter {
 public:
  static constexpr int MinIDForBlades = 500;
  static constexpr int MaxIDForBlades = 514;
  static constexpr int MinIDForBExclusives = 400;
  static constexpr int MaxIDForBExclusives = 414;
  static constexpr char CurrentStateBlades[] = "CurrentStateBlades";
  static constexpr char CurrentStateExclusives[] = "CurrentStateExclusives";

  explicit RewardForVipSubscribePresenterImpl(RewardForVipSubscribe& view) : _view(view) {}

  void GetReward(bool record) override;
  void ReturnReward() override;

  /// One character for each id, "1" where it is owned.
  std::string GetCurrentState(int minId, int maxId) const;
  /// The catalogue position of the last product with this id; 0 when none has it.
  size_t GetProductId(int id) const;

 private:
  const ProductPtr& ProductAt(int id) const;
  void OpenProducts(int minId, int maxId);
  /// Owns what the record says was owned, and no more. Without a whole record it changes nothing.
  void ApplyState(int minId, int maxId, const std::string& state);
  /// One character "0" or "1" for each id of the range.
  static bool IsRecord(int minId, int maxId, const std::string& state);

  RewardForVipSubscribe& _view;
};

/// On the subscription pop-up's object. The preference "IsSubscribed" says whether the grant is in force.
class RewardForVipSubscribeMono : public Component, public RewardForVipSubscribe {
 public:
  static constexpr char ProductContainerTag[] = "ProductsContainer";
  static constexpr char IsSubscribed[] = "IsSubscribed";

  ProductsContainer& Products() override;
  void GetReward() override;
  void ReturnReward() override;
  bool IsGranted() const;

 private:
  RewardForVipSubscribePresenter& Presenter();

  Handle<ProductsContainer> _products;
  std::unique_ptr<RewardForVipSubscribePresenter> _presenter;
};

}  // namespace dorvane
