// This machine has no store to rate in, so the dialogue is a note in the log.
#pragma once

#include <set>

#include "services/review/review_service.h"

namespace services {

class LocalReview : public ReviewService {
 public:
  void RequestReviewFlow(Reply reply) override;
  void LaunchReviewFlow(int ticket, Reply reply) override;

 private:
  std::set<int> _tickets;
  int _lastTicket = 0;
};

}  // namespace services
