#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace aimchart::e2e {

using namespace std::chrono_literals;

// Fills what reads from `fd` until a write would block.
inline void fill(int fd) {
  const std::string block(4096, 'x');
  for (;;) {
    if (write(fd, block.data(), block.size()) < 0) break;
  }
}

// Starts the built program with its standard input and output on the given
// descriptors, standard error on /dev/null, the chart going to `printer`, and
// nothing else in its environment but TERM.
inline pid_t start(int input, int output, const std::string& printer,
                   const std::string& terminalType = "xterm") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string printerVariable = "AIMCHART_PRINTER=" + printer;
  std::string term = "TERM=" + terminalType;
  std::vector<char*> environment{printerVariable.data(), term.data(), nullptr};
  char* const arguments[] = {const_cast<char*>(AIMCHART_BINARY), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, AIMCHART_BINARY, &actions, nullptr, arguments, environment.data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status once the program has ended, and how long after `since`.
struct Ending {
  int status = -1;
  std::chrono::steady_clock::duration after{};
};

inline Ending endingOf(pid_t pid, std::chrono::steady_clock::time_point since) {
  Ending ending;
  const auto deadline = since + 10s;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(1ms);
  }
  ending.after = std::chrono::steady_clock::now() - since;
  ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ending;
}

}  // namespace aimchart::e2e
