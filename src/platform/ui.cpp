#include "platform/ui.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// A written document is known by its path and by the file itself (device and inode), so a file
// put in its place afterwards is not the one allowed.
struct WrittenFile {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
};

std::vector<WrittenFile>& WrittenFiles() {
  static std::vector<WrittenFile> files;
  return files;
}

bool IdentifyFile(const std::string& target, WrittenFile& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(target), ec);
  if (ec) return false;
  struct stat st {};
  if (::lstat(absolute.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  file = {absolute.lexically_normal().string(), st.st_dev, st.st_ino};
  return true;
}

bool IsWrittenFile(const std::string& target) {
  // The opener takes a relative path from the program folder; written documents are absolute.
  if (!std::filesystem::path(target).is_absolute()) return false;
  WrittenFile file;
  if (!IdentifyFile(target, file)) return false;
  for (const WrittenFile& w : WrittenFiles())
    if (w.path == file.path && w.device == file.device && w.inode == file.inode) return true;
  return false;
}

}  // namespace

void AllowOpeningWrittenFile(const std::string& path) {
  WrittenFile file;
  if (!IdentifyFile(path, file)) return;
  auto& files = WrittenFiles();
  std::erase_if(files, [&](const WrittenFile& w) { return w.path == file.path; });
  files.push_back(file);
}

bool IsOpenableTarget(const std::string& target, const std::string& program_folder) {
  if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://")) return target.size() > 8;
  // Any other scheme ("file:", "javascript:", "ftp://") is refused.
  const auto colon = target.find(':');
  if (colon != std::string::npos && target.find('/') > colon) return false;
  if (IsWrittenFile(target)) return true;
  if (program_folder.empty()) return false;
  const std::string& path = target;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::path(program_folder), ec);
  if (ec) return false;
  const fs::path file = fs::weakly_canonical(fs::path(path).is_absolute() ? fs::path(path) : folder / path, ec);
  if (ec) return false;
  const auto rel = file.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace platform
