// The sheet on which the local store asks whether to buy.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace services {

struct StoreOffer {
  std::string title;
  std::string priceText;
  /// 0 for something that is bought once and kept.
  int days = 0;
};

/// Stays up until its caller closes the window.
engine::Object& OpenStoreSheet(const StoreOffer& offer, const std::function<void()>& buy,
                               const std::function<void()>& cancel);

}  // namespace services
