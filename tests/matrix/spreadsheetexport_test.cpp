/*
 * Checks the builders that turn grids and class data into flat lists of 1-based sheet cells. Also
 * checks the runner that passes such a list to a writer along with the workbook path in the home
 * folder, and reports success only after that writer returns. The writer is injected as a
 * callback, so these tests write no file.
 */
#include "matrix/spreadsheetexport.h"

#include <gtest/gtest.h>

#include "matrixtesthelpers.h"
#include "platform/recordingui.h"

namespace {

using matrix::SheetCell;

TEST(SpreadsheetExport, TeachersTableColumnByColumn) {
  // Each cell holds "column:row", so every expected SheetCell shows which grid cell it came from.
  grids::StringGrid grid(11, 23);
  for (int c = 0; c < 11; ++c)
    for (int r = 0; r < 23; ++r) grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
  // Cells come out column by column as {row + 1, column + 1, text}. Grid cell (c, r) lands at
  // index c*22 + r, so index 241 = 10*22 + 21 is grid (10, 21), shown as {22, 11}.
  const matrix::SheetContent sheet = matrix::TeacherTableSheet(grid);
  ASSERT_EQ(sheet.cells.size(), 242u);  // rows 0..21 only
  EXPECT_EQ(sheet.cells[0], (SheetCell{1, 1, "0:0"}));
  EXPECT_EQ(sheet.cells[1], (SheetCell{2, 1, "0:1"}));
  EXPECT_EQ(sheet.cells[21], (SheetCell{22, 1, "0:21"}));
  EXPECT_EQ(sheet.cells[22], (SheetCell{1, 2, "1:0"}));
  EXPECT_EQ(sheet.cells[241], (SheetCell{22, 11, "10:21"}));
}

TEST(SpreadsheetExport, PupilLists) {
  classdata::ClassModel model;
  grids::StringGrid matrix_grid(139, 33);
  // With no pupils both sheets are empty, whatever the matrix grid holds.
  EXPECT_TRUE(matrix::PupilNamesSheet(model).cells.empty());
  EXPECT_TRUE(matrix::PupilKeysSheet(model, matrix_grid).cells.empty());

  model.PupilCount = 2;
  // Trailing blanks in a name reach the names sheet unchanged.
  model.PupilNames[1] = "Андреев     ";
  model.PupilShortCodes[1] = "01234";
  model.PupilNames[2] = "Борисов     ";
  model.PupilShortCodes[2] = "56789";
  // Only row 2 is filled. The keys sheet reads column 0 and column 137 of each pupil's row, and
  // still emits two blank cells for pupil 1, whose row is empty.
  matrix_grid.SetCell(0, 2, "Борисов");
  matrix_grid.SetCell(137, 2, "к137");
  EXPECT_EQ(matrix::PupilNamesSheet(model).cells,
            (std::vector<SheetCell>{{1, 1, "Андреев     "}, {1, 2, "01234"}, {2, 1, "Борисов     "}, {2, 2, "56789"}}));
  EXPECT_EQ(matrix::PupilKeysSheet(model, matrix_grid).cells,
            (std::vector<SheetCell>{{1, 1, ""}, {1, 2, ""}, {2, 1, "Борисов"}, {2, 2, "к137"}}));
}

TEST(SpreadsheetExport, RunWritesToTheHomeFileAndReports) {
  matrixtest::TempHome home;
  platform::RecordingUi ui;
  std::string written_to;
  matrix::SheetContent content{{{1, 1, "x"}}};
  // The writer gets the same cells and the workbook path under the temporary home; the success
  // message follows only once it returns.
  matrix::RunSpreadsheetExport(content, [&](const matrix::SheetContent& c, const std::string& path) {
    EXPECT_EQ(c.cells, content.cells);
    written_to = path;
  }, ui);
  EXPECT_EQ(written_to, (home.path() / "MyExcelFile.xlsx").string());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Данные успешно занесены в электронную таблицу!"});

  // A failed write shows no success message.
  platform::RecordingUi ui2;
  // The writer's exception passes out of RunSpreadsheetExport unchanged, before any message is
  // shown.
  EXPECT_THROW(matrix::RunSpreadsheetExport(content, [](const matrix::SheetContent&, const std::string&) {
    throw std::runtime_error("disk full");
  }, ui2), std::runtime_error);
  EXPECT_TRUE(ui2.messages.empty());
}

}  // namespace
