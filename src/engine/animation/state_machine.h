// Which clip an `Animator` plays when. The common cases are one line:
//
//   StateMachine(Clip().Spin("Coin", {0, 360, 0}, 2).Looping())        // one clip from the moment it is
//   enabled StateMachine(popIn).On("Hide", popOut).OnThenBack("Twitch", jolt)  // and clips on triggers
//
// and the rest is states and transitions:
//
//   StateMachine(idle).State("Run", run)
//       .Go(StateMachine::First, "Run", {.parameter = "Running", .fade = 0.15f})
//       .Go("Run", StateMachine::First, {.parameter = "Running", .equals = 0, .fade = 0.15f})
#pragma once

#include <optional>

#include "engine/animation/clip.h"

namespace engine {

/// When a transition is taken. All that is given must hold; with nothing given, that is at the clip's end.
struct When {
  std::string trigger;
  /// A bool, integer or float, which starts at 0. It must equal `equals`, unless a bound is given instead.
  std::string parameter;
  float equals = 1;
  std::optional<float> above, below;
  bool atEnd = false;
  float fade = 0;  ///< Seconds over which the pose blends into the next clip.
};

class StateMachine {
 public:
  /// The state that plays on enable, and the source of a transition that may be taken from every state.
  static constexpr const char* First = "First";
  static constexpr const char* Any = "";

  struct StateEntry {
    std::string name;
    Clip clip;
    std::vector<size_t> channels;  ///< One for each track.
  };
  struct Transition {
    std::optional<size_t> from;
    size_t to;
    When when;
  };
  /// A property of one target that some state animates.
  struct Channel {
    std::string path;
    Clip::Property property;
    Vec4 firstKey;
  };

  /// Without a clip, the first state is the rest pose.
  StateMachine(Clip first = {});

  StateMachine& State(std::string name, Clip clip);
  /// Between states that are already there. The first transition that can be taken is.
  StateMachine& Go(std::string_view from, std::string_view to, When when = {});

  /// The trigger plays the clip, from any state, in a state of the trigger's name. Its last pose holds.
  StateMachine& On(const std::string& trigger, Clip clip, float fade = 0);
  /// The same, and then back to the state `next`. That starts from its beginning.
  StateMachine& OnThenBack(const std::string& trigger, Clip clip, float fade = 0,
                           std::string_view next = First);
  /// Plays the clip after the state that was added last: an entrance, then an idle loop.
  StateMachine& Then(const std::string& name, Clip clip, float fade = 0);

  bool HasParameter(std::string_view name) const;
  /// Throws when there is none.
  size_t IndexOf(std::string_view state) const;
  const std::vector<StateEntry>& States() const { return _states; }
  const std::vector<Transition>& Transitions() const { return _transitions; }
  const std::vector<Channel>& Channels() const { return _channels; }

 private:
  size_t ChannelOf(const Clip::Track& track);

  std::vector<StateEntry> _states;
  std::vector<Transition> _transitions;
  std::vector<Channel> _channels;
};

}  // namespace engine
