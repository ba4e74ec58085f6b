// A save past the file-size limit that "ulimit -f" sets, in the real program as it starts (no
// signal set up by the test): the write fails, the user reads why, the old file and the folder
// stay as they were, and the program goes on to its exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/limitedchild.h"
#include "driverrun.h"

namespace {

TEST(FileSizeLimit, ASavePastTheLimitSaysSoAndTheProgramGoesOn) {
  limitedchild::TempFolder home;
  const auto file = home.path() / "MyWordFile.odt";
  limitedchild::WriteBytes(file, "old document");
  // Under the sanitizers the whole program's leak scan at its exit is left out, as for the exit
  // tests: it is not what this test is about, and a whole Qt program's scan is slow.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asan_options = std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":detect_leaks=0";
  const driverrun::Outcome o = driverrun::RunDriver("http://127.0.0.1:1", {"fsize:1000", "export:word", "quit:main"},
                                                    {"HOME=" + home.path().string(), asan_options});
  EXPECT_TRUE(o.exit_reached) << o.output;
  EXPECT_TRUE(o.exited) << "the program did not end by itself";
  EXPECT_EQ(o.code, 0);
  EXPECT_NE(o.output.find("box: Ошибка записи файла " + file.string() + "\n"), std::string::npos) << o.output;
  EXPECT_EQ(limitedchild::ReadBytes(file), "old document");
  for (const std::string& name : limitedchild::Names(home.path())) EXPECT_EQ(name.find(".MyWordFile"), std::string::npos);
}

}  // namespace
