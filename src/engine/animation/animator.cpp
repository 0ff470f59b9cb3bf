/*
 * Plays a state machine of clips on an object and its children. Enabling an animator binds its
 * channels once, lists it with Animators and, on a fresh start, enters state 0. Animators then
 * advances it by frame or by physics step: it takes at most one due transition, moves the clock,
 * writes the pose and raises the cues that were passed. Parameters set from outside choose the
 * transitions. An animator whose clip and fade are over settles and does no more work until a
 * parameter is set or it starts afresh.
 */
#include "engine/animation/animator.h"

namespace engine {
namespace {

Object& TargetOf(Object& owner, const std::string& path) { return path.empty() ? owner : owner.Child(path); }

}  // namespace

/// The module that advances the enabled animators.
class Animators : public Trackable {
 public:
  static constexpr bool MadeOnFirstUse = true;
  Animators() {
    Runtime::Current().On(Phase::Animation).Subscribe(*this, [this] { Advance(_byFrame); });
    Runtime::Current().On(Phase::StepAnimation).Subscribe(*this, [this] { Advance(_byStep); });
  }

  void Add(Animator& animator) {
    // The flag keeps an animator from being listed twice when it is disabled and enabled again
    // between two advances.
    if (std::exchange(animator._listed, true)) return;
    (animator._timing == AnimationTime::PhysicsStep ? _byStep : _byFrame).emplace_back(animator);
  }

 private:
  static void Advance(std::vector<Handle<Animator>>& animators) {
    std::erase_if(animators, [](const Handle<Animator>& animator) {
      // Clearing the flag lets a later OnEnable list it again.
      if (animator) animator->_listed = animator->IsLive();
      return !animator || !animator->_listed;
    });
    const float delta = DeltaTime();
    // By index, since a clip may activate further animators.
    for (size_t i = 0; i < animators.size(); ++i) {
      // Fetched anew on each pass, as the list may have grown and moved.
      Animator* animator = animators[i].Peek();
      if (!animator || !animator->IsLive()) continue;
      Guarded([&] {
        animator->Advance(animator->_timing == AnimationTime::Unscaled ? Clock::FrameLength : delta);
      });
    }
  }

  std::vector<Handle<Animator>> _byFrame, _byStep;
};

Animator::Animator(StateMachine machine, AnimationTime timing)
    : _machine(std::make_shared<StateMachine>(std::move(machine))), _timing(timing) {}

void Animator::SetFloat(const std::string& name, float value) {
  if (!HasParameter(name))
    return LogError("The animator of {} has no parameter \"{}\"", Owner().Path(), name);
  _parameters[name] = value;
  _settled = false;
}

void Animator::Restart() {
  _parameters.clear();
  _settled = false;
  _startsAfresh = true;
  if (IsLive()) OnEnable();
}

// A copy of a playing animator keeps only the rest pose.
void Animator::OnCreate() {
  _startsAfresh = true;
  _listed = false;
}

void Animator::OnEnable() {
  // Bound once, so that the rest pose is not read again from an object already displaced by a
  // clip.
  if (_channels.empty()) BindChannels();
  Use<Animators>().Add(*this);
  if (!std::exchange(_startsAfresh, false)) return;
  Enter(0, 0);
  // Must follow Enter, which resets the time. A start of 2.5 in a looping clip of length 1 becomes
  // 0.5.
  _time = State().clip.Loops() ? Repeat(startTime, State().clip.Length()) : startTime;
  Pose();
}

void Animator::OnDisable() {
  // Switching off just this component keeps its state, and it resumes there; with the whole object
  // inactive it starts afresh.
  if (Owner().IsActive()) return;
  _parameters.clear();
  _settled = false;
  _startsAfresh = true;
}

void Animator::BindChannels() {
  // Filled aside and moved in at the end, so a lookup that throws leaves no half-bound list.
  std::vector<Channel> channels;
  for (const StateMachine::Channel& channel : _machine->Channels()) {
    Object& target = TargetOf(Owner(), channel.path);
    const Vec4 rest = channel.property.get ? channel.property.get(target) : channel.firstKey;
    channels.push_back({target, rest, rest});
  }
  _channels = std::move(channels);
}

void Animator::Advance(float seconds) {
  if (_settled) return;
  if (const StateMachine::Transition* transition = DueTransition()) {
    // Uses up the trigger, so that it fires one transition.
    _parameters.erase(transition->when.trigger);
    Enter(transition->to, transition->when.fade);
  }
  const Clip& clip = State().clip;
  const bool wasOver = _reachedEnd && !clip.Loops();
  // Transitions were checked above with the end already reached, so just a new parameter value
  // could change the outcome.
  if (wasOver && _fadedFor >= _fadeLength) {
    _settled = true;
    return;
  }

  seconds *= std::max(speed, 0.f);
  const float from = _time;
  const float to = from + seconds;
  _fadedFor += seconds;
  _reachedEnd = to >= clip.Length();
  _time = clip.Loops() ? Repeat(to, clip.Length()) : std::min(to, clip.Length());

  // Writing a pose or raising a cue may enter another state; the count reveals it, and the old
  // times no longer apply.
  const int entry = _entries;
  Pose();
  if (entry == _entries && !wasOver) RaiseCues(from, to, _reachedEnd);
  // The part after the wrap. With length 1, a step from 0.9 to 1.1 raises cues from 0.9 to the
  // end, then those before 0.1.
  if (entry == _entries && _reachedEnd && clip.Loops()) RaiseCues(0, _time, false);
}

const StateMachine::Transition* Animator::DueTransition() const {
  // The first match wins, so the order of the transitions is their priority.
  for (const StateMachine::Transition& transition : _machine->Transitions()) {
    // From any state, only a trigger may start the present one again; a parameter would do so every frame.
    const bool leavesHere = transition.from ? *transition.from == _state
                                            : transition.to != _state || !transition.when.trigger.empty();
    if (leavesHere && Holds(transition.when)) return &transition;
  }
  return nullptr;
}

bool Animator::Holds(const When& when) const {
  if (when.atEnd && !_reachedEnd) return false;
  if (!when.trigger.empty() && Parameter(when.trigger) == 0) return false;
  if (when.parameter.empty()) return true;
  const float value = Parameter(when.parameter);
  // Without bounds the value must be equal. A parameter that was not set counts as 0, so it meets
  // an `equals` of 0.
  if (!when.above && !when.below) return value == when.equals;
  return (!when.above || value > *when.above) && (!when.below || value < *when.below);
}

float Animator::Parameter(const std::string& name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::Enter(size_t state, float fade) {
  ++_entries;
  _settled = false;
  _state = state;
  _time = 0;
  _reachedEnd = false;
  _fadeLength = fade;
  _fadedFor = 0;
  // Starts from what is shown now, so a fade that is interrupted does not jump.
  for (Channel& channel : _channels) channel.fadeFrom = channel.value;
}

void Animator::Pose() {
  const StateMachine::StateEntry& state = State();
  for (size_t i = 0; i < _channels.size(); ++i) {
    const auto slot = std::ranges::find(state.channels, i);
    if (slot != state.channels.end()) {
      // The state's channel list runs parallel to its clip's tracks.
      const Clip::Track& track = state.clip.Tracks()[slot - state.channels.begin()];
      _channels[i].displaced = true;
      Write(i, Evaluate(track.keys, _time) + (track.addsToRest ? _channels[i].rest : Vec4(0)));
    } else if (_channels[i].displaced) {
      // A channel this state does not move fades back to rest, is written once more when the fade
      // is over, and is then left alone.
      _channels[i].displaced = _fadedFor < _fadeLength;
      Write(i, _channels[i].rest);
    }
  }
}

void Animator::Write(size_t index, Vec4 goal) {
  Channel& channel = _channels[index];
  const Clip::Property& property = _machine->Channels()[index].property;
  channel.value = goal;
  // From 350 degrees to 10, the start is shifted to -10, so the turn is 20 degrees and not 340.
  if (_fadedFor < _fadeLength) {
    // An angle fades the short way round.
    if (property.isAngle) channel.fadeFrom += 360.f * glm::round((goal - channel.fadeFrom) / 360.f);
    channel.value = Lerp(channel.fadeFrom, goal, Eased(Ease::InOut, _fadedFor / _fadeLength));
  }
  if (Object* target = channel.target.Peek()) property.set(*target, channel.value);
}

void Animator::RaiseCues(float from, float to, bool includeEnd) {
  const int entry = _entries;
  for (const Clip::Cue& cue : State().clip.Cues()) {
    if (entry != _entries || !IsLive()) return;
    // The end is excluded, so a cue on the border of two advances is raised once; at the clip's
    // end it has to be included.
    if (cue.time >= from && (cue.time < to || includeEnd))
      Guarded([&] { cue.call(TargetOf(Owner(), cue.path)); });
  }
}

}  // namespace engine
