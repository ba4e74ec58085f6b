#include "platform/safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace platform {
namespace {

constexpr int kNameAttempts = 64;
// Long target names are cut in the temporary name so that it stays within the name limit.
constexpr size_t kNameKept = 64;
// The longest file name when the file system does not say.
constexpr long kDefaultNameMax = 255;

std::string RandomSuffix(std::mt19937_64& rng) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string s(10, 'x');
  for (char& c : s) c = kChars[rng() % (sizeof kChars - 1)];
  return s;
}

void SyncFolder(const std::string& folder) {
  // The rename is durable once the folder is; a folder that cannot be synced still has it.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  (void)::fsync(dir);
  ::close(dir);
}

// The permissions a file made by open(..., 0666) would get: 0666 less the process's umask, read
// without changing it (umask() both reads and sets).
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

// At most `max` bytes of `name`, ending on a character boundary: a letter cut in two would make
// a name that is no text, which Qt (and every program that shows names) spells as another file.
std::string_view NameStart(std::string_view name, size_t max) {
  if (name.size() <= max) return name;
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// Whether the folder takes a file of this name (a longer one could be written only to fail at the
// rename).
bool NameFits(const std::string& folder, const std::string& name) {
  long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (max <= 0) max = kDefaultNameMax;
  return name.size() <= static_cast<size_t>(max);
}

}  // namespace

std::string CannotCreateFileMessage(const std::string& path) { return "Не удается создать файл " + path; }
std::string FileWriteFailedMessage(const std::string& path) { return "Ошибка записи файла " + path; }

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  const std::string name = std::filesystem::path(path_).filename().string();
  const std::string folder = FolderOf(path_);
  if (name.empty() || !NameFits(folder, name)) throw FileWriteError(CannotCreateFileMessage(path_));
  struct stat old {};
  bool old_file = false;
  if (::lstat(path_.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) throw FileWriteError(CannotCreateFileMessage(path_));
    if (S_ISREG(old.st_mode)) {
      // A file the user may not write is not replaced behind their back.
      if (::access(path_.c_str(), W_OK) != 0) throw FileWriteError(CannotCreateFileMessage(path_));
      // The permission bits carry over; setuid, setgid and sticky do not: a file the program
      // writes is data, and a special bit kept on new contents would grant what nobody chose.
      mode_ = old.st_mode & 0777;
      old_file = true;
    }
  }
  // The temporary file is as private as the old file from its first byte, a new one private to
  // the user; a new file gets the usual permissions only once it is whole.
  const mode_t create_mode = old_file ? static_cast<mode_t>(mode_) : 0600;
  if (!old_file) mode_ = NewFileMode();
  const std::string start(NameStart(name, kNameKept));
  std::mt19937_64 rng(std::random_device{}() ^ (static_cast<unsigned long long>(::getpid()) << 32));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string temp = folder + "/." + start + ".tmp" + RandomSuffix(rng);
    // O_EXCL with O_NOFOLLOW: a name someone else made, or a link planted there, is never used.
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, create_mode);
    if (fd_ >= 0) {
      temp_ = std::move(temp);
      return;
    }
    if (errno != EEXIST) break;
  }
  throw FileWriteError(CannotCreateFileMessage(path_));
}

FileReplacement::~FileReplacement() {
  if (!committed_) Discard();
}

void FileReplacement::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void FileReplacement::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Discard();
      throw FileWriteError(FileWriteFailedMessage(path_));
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void FileReplacement::Commit() {
  auto fail = [this] {
    Discard();
    throw FileWriteError(FileWriteFailedMessage(path_));
  };
  if (temp_.empty()) fail();
  const int own = fd_;
  fd_ = -1;
  if (::close(own) != 0) fail();
  // A library may have written the file under its name in its own way: what is renamed must
  // still be a plain file, and it is flushed whoever wrote it.
  const int fd = ::open(temp_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) fail();
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) ok = ::fchmod(fd, static_cast<mode_t>(mode_)) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) fail();
  if (::rename(temp_.c_str(), path_.c_str()) != 0) fail();
  temp_.clear();
  committed_ = true;
  SyncFolder(FolderOf(path_));
}

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  FileReplacement file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace platform
