// The log goes to standard error, from any thread. An exception in one callback is logged as an error and
// ends only that call (see Guarded).
#pragma once

#include <exception>
#include <functional>
#include <string>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives. Calls come one at a time, from the thread that logs. A listener
/// may log: its line is heard once the line that it is hearing has been, and what it logs while hearing its
/// own lines goes only to standard error.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, const std::string&)>;
  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback _callback;
};

template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  }
}

}  // namespace engine
