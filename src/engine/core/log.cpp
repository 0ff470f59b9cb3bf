#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Keeps whole lines apart on standard error. Never held while a listener runs, so a listener may log.
std::mutex writing;
/// Held while listeners hear a line, so that they hear one at a time, and one is not removed while it hears.
std::recursive_mutex hearing;
std::vector<const LogListener::Callback*> listeners;

/// The lines that a listener logged on this thread while it was hearing another.
struct Echoes {
  bool hearing = false;
  bool hearingEchoes = false;
  std::vector<std::pair<LogLevel, std::string>> lines;
};
thread_local Echoes echoes;

void Tell(LogLevel level, const std::string& message) {
  // By a copy, and only to those still there: a listener may add or remove listeners.
  const std::vector<const LogListener::Callback*> called = listeners;
  for (const auto* listener : called) {
    if (std::ranges::find(listeners, listener) != listeners.end()) (*listener)(level, message);
  }
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
  constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
  {
    const std::lock_guard lock(writing);
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], message.c_str());
  }
  // A line that a listener logs is heard when the current one has been; one logged while such a line is
  // heard goes to standard error alone, or a listener that logs would never be done.
  if (echoes.hearing) {
    if (!echoes.hearingEchoes) echoes.lines.emplace_back(level, message);
    return;
  }
  const std::lock_guard lock(hearing);
  echoes.hearing = true;
  // A listener that throws leaves the next line to be heard as usual.
  const std::unique_ptr<Echoes, void (*)(Echoes*)> done(&echoes, [](Echoes* state) { *state = {}; });
  Tell(level, message);
  echoes.hearingEchoes = true;
  for (const auto& [echoLevel, echo] : std::exchange(echoes.lines, {})) Tell(echoLevel, echo);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  const std::lock_guard lock(hearing);
  listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(hearing);
  std::erase(listeners, &_callback);
}

}  // namespace engine
