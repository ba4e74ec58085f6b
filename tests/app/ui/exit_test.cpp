// Every exit ends the real program, whatever windows are open and in whatever order: the program
// runs as its own process (tests/app/driver) against an HTTP server serving the sample classes.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../../online/testserver.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
  bool exit_reached = false;  // the driver came to the exit command
  bool ended = false;         // the process ended within the deadline after it
  bool exited = false;
  int code = -1;
  std::string output;
};

// Runs the driver with `steps`; after it prints "exit", waits at most `deadline` for the process
// to end (a hang detector, not a timing), then kills it.
Outcome RunDriver(const std::string& server, const std::vector<std::string>& steps,
                  std::chrono::milliseconds deadline) {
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
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Outcome o;
  if (spawned != 0) {
    close(out[0]);
    return o;
  }

  // Reports take a few seconds to build on a busy machine; the exit itself gets `deadline`.
  Clock::time_point until = Clock::now() + std::chrono::seconds(60);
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
      until = Clock::now() + deadline;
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

struct ExitCase {
  const char* name;
  std::vector<std::string> steps;  // the last one is the exit
};

void PrintTo(const ExitCase& c, std::ostream* os) {
  for (const auto& step : c.steps) *os << step << ' ';
}

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, EndsTheProcessWithCodeZero) {
  testing_online::TestServer server;
  server.Mount(std::string(TALVERIA_SOURCE_DIR) + "/samples");
  // Windows are listed in an order that changes from run to run; a few tries catch one that
  // refuses to close coming first.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const Outcome o = RunDriver(server.BaseUrl(), GetParam().steps, std::chrono::milliseconds(1000));
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_TRUE(o.exit_reached) << "the steps did not reach the exit";
    EXPECT_TRUE(o.ended) << "the process was still running a second after the exit";
    EXPECT_TRUE(o.exited);
    EXPECT_EQ(o.code, 0);
  }
}

const ExitCase kExitCases[] = {
    {"TextReport", {"open:text", "quit:text"}},
    {"IndividualAfterText", {"open:text", "open:ind", "quit:ind"}},
    {"TextAfterIndividual", {"open:ind", "open:text", "quit:text"}},
    {"MainWindowWithReports", {"open:text", "open:ind", "quit:main"}},
    {"AttestationWithText", {"open:att", "open:text", "quit:att"}},
    {"TextWithShow", {"open:text", "open:show", "quit:text"}},
    {"ShowWithText", {"open:text", "open:show", "quit:show"}},
    {"IndividualOverShow", {"open:text", "open:show", "open:ind", "raise:text", "quit:ind"}},
    {"TextDuringRun", {"open:text", "open:show", "run", "quit:text"}},
    {"ShowDuringRun", {"open:text", "open:show", "run", "quit:show"}},
    {"MainDuringRun", {"open:text", "open:show", "run", "quit:main"}},
    {"IndividualDuringRun", {"open:ind", "open:text", "open:show", "run", "raise:ind", "quit:ind"}},
    {"AfterClosedShowAndReport", {"open:text", "open:show", "close:show", "close:text", "open:ind", "quit:ind"}},
    {"PupilsWindow", {"open:text", "open:pupils", "quit:pupils"}},
    {"TeachersWindow", {"open:ind", "open:teachers", "quit:teachers"}},
    {"SpecialisationWindow", {"open:text", "open:spec", "quit:spec"}},
    {"MatrixWindow", {"open:text", "open:matrix", "quit:matrix"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, ProgramExit, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
