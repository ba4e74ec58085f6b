#include "platform/qt/qtui.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

#include "common/limitedchild.h"
#include "common/printdialog.h"
#include "platform/filereading.h"

namespace platform::qt {
namespace {

// The open dialog gives the file chosen, by its bytes, so that the reader reads that very file; a
// name two files are shown by is refused with the reader's message. Qt's own dialog does not
// list a name that is no text at all, and will not take it typed in.
TEST(QtUi, TheOpenDialogGivesTheFileChosenOrRefusesIt) {
  const std::string latin1 = "Otch\xE9t.dat";              // "Otchét.dat" in Latin-1: no UTF-8
  const std::string replacement = "Otch\xEF\xBF\xBDt.dat";  // the name Qt shows for it
  enum class Result { Opened, RefusedByTheReader, RefusedByTheDialog };
  const struct {
    const char* what;
    std::vector<std::string> files;  // in the folder, each holding its own name
    std::string picked;
    Result result;
  } cases[] = {
      {"a Cyrillic name", {"9А класс.dat", latin1}, "9А класс.dat", Result::Opened},
      {"a real name with U+FFFD", {replacement}, replacement, Result::Opened},
      {"a real name with U+FFFD beside a name that is no text shown by it", {replacement, latin1}, replacement,
       Result::RefusedByTheReader},
      {"a name that is no text", {latin1}, latin1, Result::RefusedByTheDialog},
  };
  for (const auto& c : cases) {
    limitedchild::TempFolder folder;
    for (const std::string& file : c.files) limitedchild::WriteBytes(folder.path() / file, file);
    QtUi ui("/nonexistent");
    DialogRequest request;
    request.kind = DialogRequest::Kind::OpenFile;
    request.filter = "Все файлы (*)";
    QStringList refusals;
    const std::filesystem::path picked = folder.path() / c.picked;
    printdialog::PickWhenShown(picked, &refusals);
    bool confirmed = false;
    try {
      confirmed = ui.RunDialog(request);
      EXPECT_NE(c.result, Result::RefusedByTheReader) << c.what;
    } catch (const FileReadError& e) {
      EXPECT_EQ(c.result, Result::RefusedByTheReader) << c.what;
      EXPECT_EQ(e.what(), CannotOpenFileMessage((folder.path() / replacement).string())) << c.what;
    }
    EXPECT_EQ(confirmed, c.result == Result::Opened) << c.what;
    EXPECT_EQ(refusals.isEmpty(), c.result != Result::RefusedByTheDialog) << c.what;
    if (c.result == Result::Opened) {
      EXPECT_EQ(request.paths, std::vector<std::string>{picked.string()}) << c.what;
      EXPECT_EQ(ReadRegularFile(request.path, 100), c.picked) << c.what;
    }
  }
}

}  // namespace
}  // namespace platform::qt
