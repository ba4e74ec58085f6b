// Runs the real program as its own process through the driver (tests/app/driver) with a script
// of user steps, and reads what it printed and how it ended.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace driverrun {

using Clock = std::chrono::steady_clock;

struct Outcome {
  bool exit_reached = false;  // the driver came to the exit command
  bool ended = false;         // the process ended after it (before the hang bound)
  bool exited = false;
  int code = -1;
  std::string output;
};

// How long the steps, and then the exit, may take before the process counts as hung and is
// killed. These bound a hang, never a timing: a sanitized build on a busy machine (load 20) may
// take many seconds to build a report or to end, and a process that does not end never does.
inline constexpr std::chrono::seconds kStepsHangBound{300};
inline constexpr std::chrono::seconds kExitHangBound{120};

// Runs the driver with `steps` and waits for the process to end after it prints "exit"; one
// still running at a hang bound is killed (`ended` false).
// `environment` replaces variables of this process's environment (NAME=value) for the driver.
inline Outcome RunDriver(const std::string& server, const std::vector<std::string>& steps,
                         const std::vector<std::string>& environment = {}) {
  std::vector<std::string> args = {TALVERIA_EXIT_DRIVER, server, TALVERIA_SOURCE_DIR};
  args.insert(args.end(), steps.begin(), steps.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  std::vector<std::string> env_strings = environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& own : environment) replaced = replaced || own.rfind(name + "=", 0) == 0;
    if (!replaced) env_strings.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Outcome o;
  if (spawned != 0) {
    close(out[0]);
    return o;
  }

  Clock::time_point until = Clock::now() + kStepsHangBound;
  int status = 0;
  bool reaped = false;
  bool open = true;
  while (Clock::now() < until) {
    if (open) {
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, 10) > 0) {
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) open = false;
        else o.output.append(buf, static_cast<size_t>(n));
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!o.exit_reached && o.output.find("exit\n") != std::string::npos) {
      o.exit_reached = true;
      until = Clock::now() + kExitHangBound;
    }
    if (waitpid(pid, &status, WNOHANG) == pid) {
      reaped = true;
      break;
    }
  }
  close(out[0]);
  if (!reaped) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return o;
  }
  o.ended = o.exit_reached;
  o.exited = WIFEXITED(status);
  o.code = o.exited ? WEXITSTATUS(status) : -1;
  return o;
}


}  // namespace driverrun
