/*
 * Decides which targets the Ui may hand to the desktop. A written document must be an absolute
 * path whose lstat shows a regular file, so a link there is refused. Other targets must be http or
 * https addresses, or paths that, resolved against the program folder, lie strictly inside it.
 */
#include "platform/ui.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsWrittenDocument(const std::string& path) {
  // A relative path would be read from wherever the program happens to run.
  if (!std::filesystem::path(path).is_absolute()) return false;
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsOpenableTarget(const std::string& target, const std::string& program_folder) {
  if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://")) return target.size() > 8;
  // Any other scheme ("file:", "javascript:", "ftp://") is refused.
  const auto colon = target.find(':');
  // A colon before any slash marks a scheme, as in "mailto:x". In "dir/a:b" the slash comes first,
  // so the target is taken as a path.
  if (colon != std::string::npos && target.find('/') > colon) return false;
  if (program_folder.empty()) return false;
  const std::string& path = target;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::path(program_folder), ec);
  if (ec) return false;
  // weakly_canonical resolves links and ".." in the existing part of the path, so a link in the
  // folder that leads out of it yields a path outside the folder.
  const fs::path file = fs::weakly_canonical(fs::path(path).is_absolute() ? fs::path(path) : folder / path, ec);
  if (ec) return false;
  const auto rel = file.lexically_relative(folder);
  // A relative path starting with ".." lies outside the folder, and "." is the folder itself; both
  // are refused.
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace platform
