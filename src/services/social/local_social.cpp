/*
 * Stands in for a social network: the outcome of Start comes from Conditions, and events go to the
 * EventJournal marked "social".
 */
#include "services/social/local_social.h"

#include "engine/core/runtime.h"
#include "services/analytics/event_journal.h"
#include "services/conditions.h"

namespace services {

void LocalSocial::Start(engine::Callback<> done, engine::Callback<bool> gameShown) {
  _gameShown = std::move(gameShown);
  engine::Use<Conditions>().Answer(Service::Social, [this, done](bool worked) {
    // Set before `done` runs, so its caller can ask IsStarted at once.
    _isStarted = worked;
    done();
  });
}

void LocalSocial::LogEvent(const std::string& name, const EventParameters& parameters) {
  engine::Use<EventJournal>().RecordEvent("social", name, parameters);
}

}  // namespace services
