/*
 * Runs a program with its three standard streams tied to files in a temporary folder, so its
 * output can be read at any moment and no full pipe can block it. The exit code is kept once
 * collected; after that the process id is not used again, since the system may give it to another
 * process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/files.h"

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, std::string_view input) {
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  arguments.reserve(command.size());
  // These pointers lead into the words of `command`, which must not change from here until the
  // spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // Write creates each file first, as the open flags lack O_CREAT.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, _streams.Write("in", input).c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, _streams.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, _streams.Write("log", "").c_str(), O_WRONLY, 0);
  const int error = posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start a program");
}

Process::~Process() {
  if (_exitCode) return;
  Signal(SIGKILL);
  // Collects the killed child, so that no zombie is left and the folder is removed only after it
  // has ended.
  waitpid(_id, nullptr, 0);
}

std::string Process::Built(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Process::Signal(int signal) const {
  if (!_exitCode) kill(_id, signal);
}

int Process::Wait() {
  if (_exitCode) return *_exitCode;
  int status = 0;
  if (!Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; })) {
    throw std::runtime_error("The program does not end. Its log:\n" + Log());
  }
  // A program ended by SIGKILL, signal 9, gives 137, as in a shell.
  _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return *_exitCode;
}

std::string Process::Output() const { return engine::ReadFile(_streams / "out").value(); }

std::string Process::Log() const { return engine::ReadFile(_streams / "log").value(); }

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}
