/*
 * Collects states, transitions and channels into tables that refer to each other by index. State
 * gives each track a channel, and Go turns state names into indices, so states must be added
 * before the transitions that name them. On, OnThenBack and Then are shorthands built from these
 * two.
 */
#include "engine/animation/state_machine.h"

namespace engine {

// The first state gets index 0, and `_states` is never empty afterwards, which Then relies on.
StateMachine::StateMachine(Clip first) { State(First, std::move(first)); }

StateMachine& StateMachine::State(std::string name, Clip clip) {
  StateEntry state{std::move(name), std::move(clip)};
  for (const Clip::Track& track : state.clip.Tracks()) state.channels.push_back(ChannelOf(track));
  _states.push_back(std::move(state));
  return *this;
}

StateMachine& StateMachine::Go(std::string_view from, std::string_view to, When when) {
  // A fade alone is no condition, so `{.fade = 0.2f}` still waits for the clip's end.
  if (when.trigger.empty() && when.parameter.empty()) when.atEnd = true;
  _transitions.push_back(
      {from == Any ? std::nullopt : std::optional(IndexOf(from)), IndexOf(to), std::move(when)});
  return *this;
}

StateMachine& StateMachine::On(const std::string& trigger, Clip clip, float fade) {
  return State(trigger, std::move(clip)).Go(Any, trigger, {.trigger = trigger, .fade = fade});
}

StateMachine& StateMachine::OnThenBack(const std::string& trigger, Clip clip, float fade,
                                       std::string_view next) {
  return On(trigger, std::move(clip), fade).Go(trigger, next, {.fade = fade});
}

StateMachine& StateMachine::Then(const std::string& name, Clip clip, float fade) {
  // Copied before State appends, which makes another entry the last and may move the existing
  // ones.
  const std::string previous = _states.back().name;
  return State(name, std::move(clip)).Go(previous, name, {.fade = fade});
}

bool StateMachine::HasParameter(std::string_view name) const {
  // Unused trigger and parameter fields are empty strings, so an empty name would match them.
  return !name.empty() && std::ranges::any_of(_transitions, [&](const Transition& transition) {
    return transition.when.trigger == name || transition.when.parameter == name;
  });
}

size_t StateMachine::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(_states, state, &StateEntry::name);
  if (found == _states.end())
    throw std::invalid_argument(fmt::format("There is no animation state \"{}\"", state));
  return found - _states.begin();
}

size_t StateMachine::ChannelOf(const Clip::Track& track) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    // Tracks of the same property on the same target share a channel across states: if two states
    // both move "Lid", both hold the same index.
    if (_channels[i].path == track.path && _channels[i].property.id == track.property.id) return i;
  }
  _channels.push_back({track.path, track.property, track.keys.front().value});
  return _channels.size() - 1;
}

}  // namespace engine
