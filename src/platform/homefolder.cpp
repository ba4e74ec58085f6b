/*
 * Finds the home folder from HOME, falling back to the password entry of the real user id.
 * HomeFilePath flattens a name into one file name, so the path it builds stays directly in that
 * folder.
 */
#include "platform/homefolder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/safefile.h"

namespace platform {

std::string HomeFolder() {
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  }
  // The trailing '/' lets callers append a file name; an empty result stays empty so HomeFilePath
  // can refuse it.
  if (!home.empty() && home.back() != '/') home += '/';
  return home;
}

std::string HomeFilePath(std::string_view name) {
  std::string file(name);
  // "a/b.txt" becomes "a_b.txt".
  std::replace(file.begin(), file.end(), '/', '_');
  const std::string home = HomeFolder();
  if (home.empty()) throw FileWriteError(CannotCreateFileMessage(file));
  return home + file;
}

std::string SpreadsheetExportPath() { return HomeFilePath("MyExcelFile.xlsx"); }

}  // namespace platform
