// Runs a step of a test in a forked child under limits the test process itself must not take
// on: a file-size limit (SIGXFSZ ignored, so a write past it fails with EFBIG as on a full disk),
// a small disk of its own that fills up, a user without a password entry and, when the tests run
// as root, an unprivileged user, so that folder and file permissions hold. Also a temporary folder and small file helpers for the checks around such a write.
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
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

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

// The child's exit status: what `fn` returned (keep it within 0..76), 124 when it threw, 125 when
// the limits could not be set, kNoSmallDisk, kNoUserWithoutEntry, 255 when the child did not end
// normally.
inline int RunInChild(const std::function<int()>& fn, Limits limits = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    if (!limits.small_disk.empty()) {
      const std::string size = "size=" + std::to_string(limits.small_disk_bytes);
      if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", limits.small_disk.c_str(), "tmpfs", 0, size.c_str()) != 0)
        ::_exit(kNoSmallDisk);
    }
    if (limits.file_size >= 0) {
      const rlimit limit{static_cast<rlim_t>(limits.file_size), static_cast<rlim_t>(limits.file_size)};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(125);
    }
    if (limits.unprivileged && ::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(125);
    }
    if (limits.no_password_entry) {
      const uid_t uid = UserWithoutEntry();
      if (uid == 0 || ::geteuid() != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
        ::_exit(kNoUserWithoutEntry);
    }
    int rc = 124;
    try {
      rc = fn();
    } catch (...) {
    }
    ::_exit(rc);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 255;
  return WEXITSTATUS(status);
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
