/*
 * Reads at most a bound of bytes from a regular file without ever waiting on what stands at the
 * path. The file is opened non-blocking, its kind is checked with fstat on that same descriptor,
 * and it is then read in chunks until one byte past the bound or end of file. Descriptor closes
 * the descriptor on every way out, including each thrown FileReadError.
 */
#include "platform/filereading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace platform {
namespace {

// Owns one descriptor and closes it when its scope ends; copies are deleted, so no second owner
// closes it again.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A negative value, from a failed open, is never passed to close.
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string CannotOpenFileMessage(const std::string& path) { return "Не удается открыть файл " + path; }

std::string ReadRegularFile(const std::string& path, std::size_t max_bytes) {
  const std::string cannot_open = CannotOpenFileMessage(path);
  // O_NONBLOCK: opening a FIFO without a writer (or a device) returns at once instead of waiting.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw FileReadError(cannot_open);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileReadError(cannot_open);
  // The kind is judged on the opened descriptor and not on the path, so the file checked is the
  // file read.
  if (!S_ISREG(st.st_mode)) throw FileReadError(cannot_open + ": это не обычный файл");

  // One byte past the bound is read so the caller can tell the file is oversized: with max_bytes
  // 100 the loop stops at 101 bytes.
  const std::size_t limit = max_bytes + 1;
  std::string bytes;
  // A size of 0 reserves nothing, but the loop still reads until end of file.
  if (st.st_size > 0) bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
  std::array<char, 16 << 10> chunk;
  while (bytes.size() < limit) {
    // Each read asks for no more than keeps the total within limit, so bytes never grows past
    // limit.
    const std::size_t wanted = std::min(chunk.size(), limit - bytes.size());
    const ssize_t n = ::read(fd.get(), chunk.data(), wanted);
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileReadError("Ошибка чтения файла " + path);
    if (n == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace platform
