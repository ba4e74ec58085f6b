/*
 * Tests the matrix window's helpers: the link table and how opening a link reports failure,
 * ResetForReload's clearing of the teachers' grid and its version label, and AppendFirstLine's
 * reading of a text file's first line into Memo2.
 */
#include "matrix/matrixform.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/nonfiles.h"
#include "matrixtesthelpers.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "platform/recordingui.h"

namespace {

TEST(MatrixForm, LinksOpenTheirPagesOrExplainTheFailure) {
  const auto& links = matrix::MatrixLinks();
  EXPECT_EQ(links[0].address, platform::ServerBaseUrl() + "/ZEV.html");
  EXPECT_EQ(links[1].address, platform::ServerBaseUrl() + "/theoryZEV.html");
  EXPECT_EQ(links[4].address, "https://ru.wikipedia.org/wiki/ЗУЛТ");
  EXPECT_EQ(links[4].text, "Интернет энциклопедия \"аналитические методы\"");

  platform::RecordingUi ui;
  matrix::OpenMatrixLink(ui, 2);
  // Index 5 is past the end of the list, so it opens nothing and shows no message.
  matrix::OpenMatrixLink(ui, 5);  // outside the list: nothing
  EXPECT_EQ(ui.opened, std::vector<std::string>{platform::ServerBaseUrl() + "/resultZEV.html"});
  EXPECT_TRUE(ui.messages.empty());

  // When the document cannot be opened, a single message about a missing Internet connection is
  // shown.
  struct FailingUi : platform::RecordingUi {
    bool OpenDocument(const std::string&) override { return false; }
  } failing;
  matrix::OpenMatrixLink(failing, 0);
  EXPECT_EQ(failing.messages, std::vector<std::string>{"Вероятно отсутствует подключение Internet"});
}

TEST(MatrixForm, ResetForReloadClearsTheTeachersGridAndNamesTheVersion) {
  const struct {
    int version;
    std::string label;
  } cases[] = {{0, "Загружена версия 0"}, {3, "Загружена версия 3"}, {4, "before"}};
  for (const auto& c : cases) {
    classdata::ClassState state;
    matrix::MatrixState m;
    m.Edit6 = "before";
    m.teachers.AdvStringGrid5.SetCell(0, 0, "Алгебра");
    m.teachers.AdvStringGrid5.SetCell(4, 7, "3.5");
    state.model.DataVersion = c.version;
    state.model.ClassGrade = 9;
    matrix::ResetForReload(state, m);
    // Column 0 is emptied and every other cell becomes "0", down to row 22 of the default grid.
    EXPECT_EQ(m.teachers.AdvStringGrid5.Cell(0, 0), "");
    EXPECT_EQ(m.teachers.AdvStringGrid5.Cell(4, 7), "0");
    EXPECT_EQ(m.teachers.AdvStringGrid5.Cell(10, 22), "0");
    EXPECT_EQ(m.teachers.AdvStringGrid5.Cell(0, 5), "");  // names column untouched
    // Both values are set whatever the version is.
    EXPECT_EQ(state.model.ResultsFilePresent, 1);
    EXPECT_EQ(state.model.TaughtSubjectCount, 10);
    EXPECT_EQ(m.Edit6, c.label) << c.version;
  }
}

TEST(MatrixForm, ResetForReloadKeepsToTheTeachersWindowTable) {
  classdata::ClassState state;
  matrix::MatrixState m;
  // With only 22 rows, the reset zeroes row 21 as the last row and does not grow the grid to reach
  // row 22.
  m.teachers.AdvStringGrid5.SetRowCount(22);  // as the teachers' window keeps it
  m.teachers.AdvStringGrid5.SetCell(10, 21, "3.5");
  matrix::ResetForReload(state, m);
  EXPECT_EQ(m.teachers.AdvStringGrid5.RowCount(), 22);
  EXPECT_EQ(m.teachers.AdvStringGrid5.Cell(10, 21), "0");
}

TEST(MatrixForm, FirstLinesOfChosenTextFiles) {
  matrixtest::TempHome home;
  const auto file = home.path() / "a.txt";
  {
    std::ofstream out(file, std::ios::binary);
    // The file is CP1251 with CRLF endings; the first line comes back as UTF-8 without the line
    // ending.
    out << platform::codepage::Utf8ToCp1251("Первая строка\r\nвторая\r\n");
  }
  std::ofstream(home.path() / "empty.txt").close();
  matrix::MatrixState m;
  matrix::AppendFirstLine(m, file.string());
  // An empty file appends an empty line rather than failing.
  matrix::AppendFirstLine(m, (home.path() / "empty.txt").string());
  EXPECT_EQ(m.Memo2, (std::vector<std::string>{"Первая строка", ""}));
  EXPECT_THROW(matrix::AppendFirstLine(m, (home.path() / "absent.txt").string()), std::runtime_error);
  for (const nonfiles::NonFile& f : nonfiles::MakeNonFiles(home.path(), "b.txt"))
    EXPECT_THROW(matrix::AppendFirstLine(m, f.path), std::runtime_error) << f.what;
  // The calls that threw appended nothing.
  EXPECT_EQ(m.Memo2.size(), 2u);
}

}  // namespace
