// Runs a step of a test in a child process under limits the test process itself must not take
// on: a file-size limit (SIGXFSZ ignored, so a write past it fails with EFBIG as on a full disk),
// a small disk of its own that fills up, a user without a password entry and, when the tests run
// as root, an unprivileged user, so that folder and file permissions hold. A step that shows a
// window (a dialog) runs as a hidden test of the test program started afresh (RunTestInChild):
// a forked copy of a process that has shown windows inherits its window-system connection and
// locks without the threads that serve them, and can hang painting. Also a temporary folder and
// small file helpers for the checks around such a write.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace limitedchild {

namespace fs = std::filesystem;

struct Limits {
  long long file_size = -1;   // bytes; -1: no limit
  bool unprivileged = false;  // drop root to "nobody"
  // A full disk: a tmpfs of `small_disk_bytes` mounted over `small_disk` in a mount namespace
  // of the child's own, so nobody else sees it. Needs root (or CAP_SYS_ADMIN).
  fs::path small_disk;
  long long small_disk_bytes = 0;
  // A user with no password entry, and so no home folder but HOME. Needs root.
  bool no_password_entry = false;
};

// The exit status of a child that could not mount its small disk (not root): skip the case.
inline constexpr int kNoSmallDisk = 77;
// ... or could not become a user without a password entry (not root).
inline constexpr int kNoUserWithoutEntry = 78;

// A user id that no password entry names (0 when none is found).
inline uid_t UserWithoutEntry() {
  for (uid_t uid = 61000; uid < 62000; ++uid)
    if (::getpwuid(uid) == nullptr) return uid;
  return 0;
}

// The exit status of a child whose limits could not be set, or whose program could not start.
inline constexpr int kNoLimits = 125;
inline constexpr int kNoProgram = 126;

namespace detail {

// Everything the child needs is made before the fork: between the fork and its end (or exec)
// the child only makes system calls, as another thread of the parent may have held a lock of
// the allocator or of the C library at the moment of the fork.
struct PreparedLimits {
  explicit PreparedLimits(const Limits& limits)
      : limits(limits),
        disk_size("size=" + std::to_string(limits.small_disk_bytes)),
        user_without_entry(limits.no_password_entry ? UserWithoutEntry() : 0) {}
  Limits limits;
  std::string disk_size;
  uid_t user_without_entry;
};

// In the child: 0, or the status to end with.
inline int SetLimits(const PreparedLimits& p) {
  ::signal(SIGXFSZ, SIG_IGN);
  if (!p.limits.small_disk.empty()) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", p.limits.small_disk.c_str(), "tmpfs", 0, p.disk_size.c_str()) != 0)
      return kNoSmallDisk;
  }
  if (p.limits.file_size >= 0) {
    const rlimit limit{static_cast<rlim_t>(p.limits.file_size), static_cast<rlim_t>(p.limits.file_size)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kNoLimits;
  }
  if (p.limits.unprivileged && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return kNoLimits;
  }
  if (p.limits.no_password_entry) {
    const uid_t uid = p.user_without_entry;
    if (uid == 0 || ::geteuid() != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
      return kNoUserWithoutEntry;
  }
  return 0;
}

// The child's exit status, or 255 when it did not end normally.
inline int Wait(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 255;
  return WEXITSTATUS(status);
}

}  // namespace detail

// The child's exit status: what `fn` returned (keep it within 0..76), 124 when it threw,
// kNoLimits, kNoSmallDisk, kNoUserWithoutEntry, 255 when the child did not end normally. The
// child is a forked copy of the test process: fit for a step that shows no window.
inline int RunInChild(const std::function<int()>& fn, Limits limits = {}) {
  const detail::PreparedLimits prepared(limits);
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (const int rc = detail::SetLimits(prepared); rc != 0) ::_exit(rc);
    int rc = 124;
    try {
      rc = fn();
    } catch (...) {
    }
    ::_exit(rc);
  }
  return detail::Wait(pid);
}

// A hidden test of the running test program, run alone in a process of its own.
struct ChildTest {
  // "Suite.DISABLED_Name": the DISABLED_ prefix keeps it out of the program's own runs.
  std::string name;
  // Variables set for it, or unset where there is no value.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  std::filesystem::path folder;  // its current folder, when not empty
};

// Runs `test` under `limits` in the test program started afresh (/proc/self/exe), so that the
// child shares no window-system connection, thread or lock with this process. Its status: 0 when
// the test passed, 1 when it failed (it says why in the output), kNoLimits, kNoSmallDisk,
// kNoUserWithoutEntry, kNoProgram when the program or the test is not found.
inline int RunTestInChild(const ChildTest& test, Limits limits = {}) {
  bool known = false;
  const ::testing::UnitTest& program = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < program.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *program.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j)
      known = known || std::string(suite.name()) + "." + suite.GetTestInfo(j)->name() == test.name;
  }
  if (!known) {
    ADD_FAILURE() << "no test " << test.name;
    return kNoProgram;
  }
  std::error_code ec;
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) return kNoProgram;
  std::vector<std::string> args = {exe, "--gtest_filter=" + test.name, "--gtest_also_run_disabled_tests",
                                   "--gtest_brief=1"};
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string variable = *v;
    const std::string name = variable.substr(0, variable.find('='));
    bool replaced = false;
    for (const auto& [set, value] : test.environment) replaced = replaced || set == name;
    if (!replaced) variables.push_back(variable);
  }
  for (const auto& [name, value] : test.environment)
    if (value) variables.push_back(name + "=" + *value);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const detail::PreparedLimits prepared(limits);
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (const int rc = detail::SetLimits(prepared); rc != 0) ::_exit(rc);
    if (!test.folder.empty() && ::chdir(test.folder.c_str()) != 0) ::_exit(kNoProgram);
    ::execve(exe.c_str(), argv.data(), envp.data());
    ::_exit(kNoProgram);
  }
  return detail::Wait(pid);
}

// In a child test: the value of a variable its parent set for it (ChildTest::environment).
inline std::string ChildVariable(const char* name) {
  const char* value = std::getenv(name);
  EXPECT_NE(value, nullptr) << name;
  return value != nullptr ? value : "";
}

// A case run in a child passed (status 0); one that needs a small disk is skipped, and said to
// be, where none can be mounted (not root).
inline void ExpectPassed(int rc, const std::string& what) {
  if (rc == kNoSmallDisk || rc == kNoUserWithoutEntry) {
    std::cout << "[ skipped  ] " << what << (rc == kNoSmallDisk ? ": no small disk" : ": no user without a password entry")
              << " without root\n";
    return;
  }
  EXPECT_EQ(rc, 0) << what;
}

// A fresh folder that every user may write (so that an unprivileged child can), removed with
// everything in it afterwards.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "talveria-test") {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::all);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::all, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, to see that a failed write leaves no temporary file behind.
inline std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace limitedchild
