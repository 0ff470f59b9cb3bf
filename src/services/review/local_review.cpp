/*
 * Hands out numbered tickets and takes each back for one launch of the dialogue, with success or
 * failure decided by Conditions.
 */
#include "services/review/local_review.h"

#include "engine/core/runtime.h"
#include "services/conditions.h"

namespace services {

void LocalReview::RequestReviewFlow(Reply reply) {
  engine::Use<Conditions>().Answer(Service::Platform, [this, reply](bool worked) {
    if (!worked) return reply({.error = "ErrorRequestingFlow"});
    // Tickets start at 1, so the 0 of an answer without a ticket never matches one.
    _tickets.insert(++_lastTicket);
    reply({.ticket = _lastTicket});
  });
}

void LocalReview::LaunchReviewFlow(int ticket, Reply reply) {
  engine::Use<Conditions>().Answer(Service::Platform, [this, ticket, reply](bool worked) {
    // The erase comes first, so a ticket is spent even when the service fails, and a second launch
    // with it is refused.
    if (!_tickets.erase(ticket) || !worked) return reply({.error = "ErrorLaunchingFlow"});
    engine::LogInfo("The player is asked for a review");
    reply({});
  });
}

}  // namespace services
