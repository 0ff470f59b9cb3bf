// Another program, run by a test. It is killed if it is still running when this goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

#include "support/temp_folder.h"

class Process {
 public:
  /// `command` goes to `env`, so it may begin with NAME=value and "-u", NAME.
  explicit Process(std::vector<std::string> command, std::string_view input = "");
  ~Process();

  /// The path of one of the programs that are built beside the tests.
  static std::string Built(const std::string& name);

  void Signal(int signal) const;
  /// The exit code, or 128 and the signal's number. Throws if it does not end.
  int Wait();
  /// What it has written so far.
  std::string Output() const;
  std::string Log() const;

 private:
  TempFolder _streams;
  pid_t _id = 0;
  std::optional<int> _exitCode;
};

/// Asks again and again in real time, for far longer than a busy machine needs. False when it never holds.
bool Eventually(const std::function<bool()>& condition);
