// Paths where something other than a regular file stands, made in a test's folder: a FIFO that
// no one writes to, a folder, a device and a loop of symbolic links. A reader must refuse each
// without waiting on it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nonfiles {

struct NonFile {
  const char* what;
  std::string path;
};

inline std::vector<NonFile> MakeNonFiles(const std::filesystem::path& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path fifo = folder / ("fifo-" + name);
  ::mkfifo(fifo.c_str(), 0600);
  const fs::path dir = folder / ("dir-" + name);
  fs::create_directories(dir);
  const fs::path device = folder / ("dev-" + name);
  fs::create_symlink("/dev/null", device);
  const fs::path loop = folder / ("loop-" + name);
  fs::create_symlink(folder / ("loop2-" + name), loop);
  fs::create_symlink(loop, folder / ("loop2-" + name));
  return {{"a FIFO without a writer", fifo.string()},
          {"a folder", dir.string()},
          {"a device (a link to /dev/null)", device.string()},
          {"a loop of links", loop.string()}};
}

}  // namespace nonfiles
