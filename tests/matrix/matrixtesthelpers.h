// Test helpers of the matrix folder: a temporary folder that is also HOME for the test's
// lifetime, file reading, and a small hand-made class.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "classdata/classmodel.h"
#include "common/limitedchild.h"
#include "platform/numbertext.h"

namespace matrixtest {

namespace fs = std::filesystem;

class TempHome {
 public:
  TempHome() {
    if (const char* old = std::getenv("HOME")) {
      had_home_ = true;
      saved_home_ = old;
    }
    setenv("HOME", folder_.path().c_str(), 1);
  }
  ~TempHome() {
    if (had_home_) setenv("HOME", saved_home_.c_str(), 1);
    else unsetenv("HOME");
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const fs::path& path() const { return folder_.path(); }

 private:
  limitedchild::TempFolder folder_{"talveria-matrix"};
  bool had_home_ = false;
  std::string saved_home_;
};

// Pins the decimal separator to '.' and restores it afterwards.
struct PointSeparator {
  char saved = platform::DecimalSeparator();
  PointSeparator() { platform::SetDecimalSeparator('.'); }
  ~PointSeparator() { platform::SetDecimalSeparator(saved); }
};

using limitedchild::ReadBytes;

// Field `index` (from 0) of a stream of 12-character fields.
inline std::string FieldAt(const std::string& stream, size_t index) { return stream.substr(index * 12, 12); }

}  // namespace matrixtest
