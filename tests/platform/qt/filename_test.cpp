#include "platform/qt/filename.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>
#include <vector>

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

// A name a dialog gives back stands for the entry Qt shows by it: a name whose bytes are no text
// (shown with U+FFFD) is found again by its bytes, a real name with U+FFFD in it or a new one
// stands for itself, and a name two entries are shown by stands for neither.
TEST(FileName, ADialogsChoiceIsTheEntryShownByItsName) {
  const std::string latin1 = "Otch\xE9t.pdf";                      // "Otchét.pdf" in Latin-1: no UTF-8
  const std::string other_latin1 = "Otch\xE8t.pdf";                // shown by the same name
  const std::string replacement = "Otch\xEF\xBF\xBDt.pdf";          // that name, in UTF-8
  const std::string cp1251_folder = "\xCF\xE0\xEF\xEA\xE0";         // "Папка" in CP1251
  const struct {
    const char* what;
    std::vector<std::string> files;  // made in the folder first (a "/" in one makes its folder)
    std::string picked;              // the entry the dialog shows, by its bytes
    std::optional<std::string> chosen;
  } cases[] = {
      {"a plain name", {"Report.pdf", latin1}, "Report.pdf", "Report.pdf"},
      {"a name that is no text", {latin1, "Report.pdf"}, latin1, latin1},
      {"a real name with U+FFFD", {replacement}, replacement, replacement},
      {"a new name with U+FFFD", {}, replacement, replacement},
      {"a new name beside a name shown otherwise", {"Otch\xE9t2.pdf"}, replacement, replacement},
      {"a folder whose name is no text", {cp1251_folder + "/Report.pdf"}, cp1251_folder + "/Report.pdf",
       cp1251_folder + "/Report.pdf"},
      {"a real name and one shown by it", {replacement, latin1}, latin1, std::nullopt},
      {"two names shown alike", {latin1, other_latin1}, latin1, std::nullopt},
  };
  for (const auto& c : cases) {
    limitedchild::TempFolder folder;
    for (const std::string& file : c.files) {
      std::filesystem::create_directories((folder.path() / file).parent_path());
      limitedchild::WriteBytes(folder.path() / file, file);
    }
    const std::string picked = (folder.path() / c.picked).string();
    // As a dialog gives it back: the path as Qt reads the folder's entries.
    const QString given = QFile::decodeName(QByteArray::fromStdString(picked));
    const std::optional<std::string> chosen = platform::qt::ChosenPath(given);
    if (c.chosen) {
      EXPECT_EQ(chosen, (folder.path() / *c.chosen).string()) << c.what;
    } else {
      EXPECT_EQ(chosen, std::nullopt) << c.what;
    }
  }
}

}  // namespace
