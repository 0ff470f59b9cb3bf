// The store's own rating dialogue, shown within the game. Whether the player rated is never told.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

struct ReviewAnswer {
  /// The name of the error's code; empty when all went well.
  std::string error;
  /// From a request: good for one launch of the dialogue.
  int ticket = 0;
};

class ReviewService {
 public:
  using Reply = engine::Callback<const ReviewAnswer&>;

  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(Reply reply) = 0;
  /// Answers when the dialogue has closed.
  virtual void LaunchReviewFlow(int ticket, Reply reply) = 0;
};

}  // namespace services
