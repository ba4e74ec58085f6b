// Test helpers of the matrix folder: a temporary folder that is also HOME for the test's
// lifetime, file reading, and a small hand-made class.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "classdata/classmodel.h"
#include "platform/numbertext.h"

namespace matrixtest {

namespace fs = std::filesystem;

class TempHome {
 public:
  TempHome() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("talveria-matrix-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    if (const char* old = std::getenv("HOME")) {
      had_home_ = true;
      saved_home_ = old;
    }
    setenv("HOME", path_.c_str(), 1);
  }
  ~TempHome() {
    if (had_home_) setenv("HOME", saved_home_.c_str(), 1);
    else unsetenv("HOME");
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool had_home_ = false;
  std::string saved_home_;
};

// Pins the decimal separator to '.' and restores it afterwards.
struct PointSeparator {
  char saved = platform::DecimalSeparator();
  PointSeparator() { platform::SetDecimalSeparator('.'); }
  ~PointSeparator() { platform::SetDecimalSeparator(saved); }
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Field `index` (from 0) of a stream of 12-character fields.
inline std::string FieldAt(const std::string& stream, size_t index) { return stream.substr(index * 12, 12); }

}  // namespace matrixtest
