#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex logMutex;
std::vector<const LogListener::Callback*> listeners;

}  // namespace

void Log(LogLevel level, const std::string& message) {
  constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
  const std::lock_guard lock(logMutex);
  std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], message.c_str());
  for (const auto* listener : listeners) (*listener)(level, message);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  const std::lock_guard lock(logMutex);
  listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(logMutex);
  std::erase(listeners, &_callback);
}

}  // namespace engine
