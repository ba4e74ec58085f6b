// The one way the program writes a file: the new contents go to a fresh temporary file in the
// target's folder, are flushed to disk and then renamed over the target. A failure at any step
// leaves the old file byte for byte as it was; a symbolic link planted at the target is replaced
// by the new file, never followed.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A file that could not be written. The old file is as it was and no temporary file is left.
// The text is "Не удается создать файл <path>" when the new file cannot even be started (a
// folder that is missing or may not be written, an existing file that may not be written, a
// folder in the file's place, a name longer than the folder takes) and "Ошибка записи файла
// <path>" when writing, flushing or renaming fails (a full disk, a file-size limit).
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string CannotCreateFileMessage(const std::string& path);
std::string FileWriteFailedMessage(const std::string& path);

// Replaces `path` with exactly `bytes`. Throws FileWriteError.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// For libraries that write by file name (spreadsheets, documents): they write into
// TemporaryPath() (a hidden name in the target's folder that begins with as many whole characters
// of the target's name as fit in 64 bytes) and Commit() puts that file in place of `path` as
// WriteFileReplacing does. Without a commit the temporary file is removed. The temporary file is
// made with the old file's permissions (0600 when there is none), so nobody reads it who could
// not read the old file; an existing target file keeps its permission bits (not setuid, setgid or
// sticky), a new one gets 0666 less the umask.
class FileReplacement {
 public:
  // Creates the temporary file (empty). Throws FileWriteError with the "cannot create" text.
  explicit FileReplacement(std::string path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& TemporaryPath() const { return temp_; }

  // Appends to the temporary file through its own descriptor. Throws FileWriteError.
  void Write(std::string_view bytes);
  // Flushes the temporary file to disk and renames it over the target. Throws FileWriteError;
  // the temporary file is then removed and the target untouched.
  void Commit();

 private:
  void Discard() noexcept;

  std::string path_;
  std::string temp_;
  int fd_ = -1;
  unsigned mode_ = 0;  // permissions the file gets: the old file's, or those of a new file
  bool committed_ = false;
};

}  // namespace platform
