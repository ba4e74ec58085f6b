// Reading a file that a user chose or that lies at a fixed path: whatever stands there, the read
// never waits (a FIFO without a writer, a device) and never holds more than its bound.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

// A file that could not be read. The text is "Не удается открыть файл <path>" when it cannot be
// opened (missing, not allowed, a loop of links), "Не удается открыть файл <path>: это не обычный
// файл" when a folder, a FIFO, a device or a socket stands at the path, and "Ошибка чтения файла
// <path>" when reading fails.
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Не удается открыть файл <path>".
std::string CannotOpenFileMessage(const std::string& path);

// The bytes of the regular file `path`, at most `max_bytes` + 1 of them: a result longer than
// `max_bytes` tells the caller the file is over its bound without the rest being read. The file's
// kind is judged on the file opened (opened without waiting), so nothing put in its place after
// a check is ever read. Throws FileReadError.
std::string ReadRegularFile(const std::string& path, std::size_t max_bytes);

}  // namespace platform
