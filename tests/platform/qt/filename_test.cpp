#include "platform/qt/filename.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <string>

#include "common/limitedchild.h"

namespace {

// A path goes to Qt and comes back as the same bytes, and Qt finds the file the program wrote
// there, unless the bytes are no text (a letter cut in two), which Qt cannot name.
TEST(FileName, PathsCrossToQtAndBackAsTheSameFile) {
  limitedchild::TempFolder folder;
  const struct {
    const char* what;
    std::string name;
    bool same;
  } cases[] = {
      {"plain", "MyWordFile.odt", true},
      {"Cyrillic", "Индивидуальный отчёт ученика.pdf", true},
      {"blanks and quotes", "Report_Attest_Ин. язык 9 1 \"класс\".pdf", true},
      {"a letter cut in two", std::string("девя\xD1", 9) + ".tmp", false},
      {"a lone continuation byte", std::string("\x91", 1) + "x.pdf", false},
  };
  for (const auto& c : cases) {
    const std::string path = (folder.path() / c.name).string();
    limitedchild::WriteBytes(path, "bytes");
    EXPECT_EQ(platform::qt::QtNamesSameFile(path), c.same) << c.what;
    EXPECT_EQ(platform::qt::PathFromQt(platform::qt::QtPath(path)) == path, c.same) << c.what;
    EXPECT_EQ(QFileInfo(platform::qt::QtPath(path)).isFile(), c.same) << c.what;
    if (c.same) {
      EXPECT_EQ(platform::qt::QtPath(path), QString::fromUtf8(path.c_str())) << c.what;
    }
  }
}

}  // namespace
