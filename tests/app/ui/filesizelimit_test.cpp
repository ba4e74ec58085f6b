// A save past the file-size limit that "ulimit -f" sets, in the real program as it starts (no
// signal set up by the test): the write fails, the user reads why, the old file and the folder
// stay as they were, and the program goes on to its exit.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/limitedchild.h"
#include "driverrun.h"

namespace {

TEST(FileSizeLimit, ASavePastTheLimitSaysSoAndTheProgramGoesOn) {
  limitedchild::TempFolder home;
  const auto file = home.path() / "MyWordFile.odt";
  limitedchild::WriteBytes(file, "old document");
  const driverrun::Outcome o = driverrun::RunDriver("http://127.0.0.1:1", {"fsize:1000", "export:word", "quit:main"},
                                                    std::chrono::milliseconds(1000), {"HOME=" + home.path().string()});
  EXPECT_TRUE(o.exit_reached) << o.output;
  EXPECT_TRUE(o.exited) << "the program did not end by itself";
  EXPECT_EQ(o.code, 0);
  EXPECT_NE(o.output.find("box: Ошибка записи файла " + file.string() + "\n"), std::string::npos) << o.output;
  EXPECT_EQ(limitedchild::ReadBytes(file), "old document");
  for (const std::string& name : limitedchild::Names(home.path())) EXPECT_EQ(name.find(".MyWordFile"), std::string::npos);
}

}  // namespace
