/*
 * Checks the free functions behind a pupil's summary table: the quality word for a score,
 * spreadsheet-style cell references, the fixed labels and national values written by
 * WriteSummaryLabels, and the pupil values that ASG_ExportInfo copies from a ClassModel. Each test
 * builds its own grid with MakeSummaryGrid and reads cells as (column, row). The last test shows
 * that the model's DataVersion decides which rows get numbers and which get "-".
 */
#include "views/pupilsummary.h"

#include <gtest/gtest.h>

#include "platform/numbertext.h"

using namespace views;

// The cases probe both sides of every boundary. Scores of 7 and below, negatives included, give
// the lowest word, 8 to 10 the second, 11 and 12 the third, and 13 and above the highest.
TEST(PupilSummary, QualityWords) {
  struct Case { int value; const char* word; };
  for (const Case c : {Case{-3, "невысокое"}, Case{7, "невысокое"}, Case{8, "норма"}, Case{10, "норма"},
                       Case{11, "хорошо"}, Case{12, "хорошо"}, Case{13, "высокое"}, Case{20, "высокое"}})
    EXPECT_EQ(Quality(c.value), c.word) << c.value;
}

TEST(PupilSummary, CellRefs) {
  // CellRef takes the row first and a 1-based column second. Column 7 maps to the letter G, so
  // (30, 7) gives "G30".
  EXPECT_EQ(CellRef(30, 7), "G30");
  EXPECT_EQ(CellRef(1, 1), "A1");
  EXPECT_EQ(CellRef(12, 26), "Z12");
  // Only columns 1 to 26 have a letter. Columns 0 and 27 throw rather than wrap around.
  EXPECT_THROW(CellRef(1, 0), std::out_of_range);
  EXPECT_THROW(CellRef(1, 27), std::out_of_range);
}

TEST(PupilSummary, LabelsAndNationalValues) {
  classdata::NationalNorms norms;
  norms.NationalDailyHomeMinutes = 187;
  grids::StringGrid grid = MakeSummaryGrid();
  // The label and value rows checked below rely on this 7 by 30 size.
  ASSERT_EQ(grid.ColCount(), 7);
  ASSERT_EQ(grid.RowCount(), 30);
  WriteSummaryLabels(grid, norms);
  EXPECT_EQ(grid.Cell(0, 0), "ОСНОВНЫЕ ПОКАЗАТЕЛИ ПО 10 (!) ПРЕДМЕТАМ");
  EXPECT_EQ(grid.Cell(4, 0), "коммент");
  // Column 0 carries labels in the heading row only up to column 4; cell (5, 0) stays empty.
  EXPECT_EQ(grid.Cell(5, 0), "");
  struct Case { int row; const char* label; const char* national; };
  for (const Case c : {Case{1, "Среднесуточн. домашняя нагрузка в мин", "187"},
                       Case{10, "Средняя оценка в 5-балльной шкале", "0"},
                       Case{16, "ПРОФЕССИОНАЛЬНАЯ СПЕЦИАЛИЗАЦИЯ", ""},
                       Case{19, "Религиозное", "5"},
                       Case{25, "СОЦИОЛОГИЧЕСКИЙ ОПРОС (% выборки)", ""},
                       Case{29, "Интеллектуальное развитие %", "3"}}) {
    // Column 0 holds the label and column 2 the national value. Column 1 is left for the pupil's
    // own value, so WriteSummaryLabels keeps it empty. Heading rows 16 and 25 have no national
    // value, and row 1 shows the 187 set above.
    EXPECT_EQ(grid.Cell(0, c.row), c.label) << c.row;
    EXPECT_EQ(grid.Cell(2, c.row), c.national) << c.row;
    EXPECT_EQ(grid.Cell(1, c.row), "") << c.row;
  }
}

TEST(PupilSummary, PupilValuesByDataVersion) {
  classdata::ClassModel m;
  const int a = 3;
  m.DailyHomeLoad[a] = 140;
  // Indicators 0 to 7 get the values 6 to 13 and fill rows 2 to 9. Row 2 shows 6 with the lowest
  // word, and row 9 shows 13 with the highest word.
  for (int s = 0; s < 8; ++s) m.PupilIndicators[a][static_cast<size_t>(s)] = 6 + s;
  m.PupilMeanMark[a] = 4.125;
  m.PupilMark20[a] = 12;
  // Psychology slots 1 to 12 get 21 to 32. Rows 12 to 15 show slots 1 to 4, row 16 is a blank
  // heading, and rows 17 to 24 show slots 5 to 12 (25 through 32).
  for (int s = 1; s <= 12; ++s) m.PupilPsychology[a][static_cast<size_t>(s)] = 20 + s;
  m.SociometryCommunication[a] = 31;
  m.SociometryKnowledge[a] = 34;
  struct Case { int version; const char* psychology_row17; const char* socio_row26; };
  // Version 1 gives "-" in every psychology row, and psychology numbers appear from version 2. Row
  // 26 (communication, 31) is filled only at version 4.
  for (const Case c : {Case{1, "-", "-"}, Case{2, "25", "-"}, Case{3, "25", "-"}, Case{4, "25", "31"}}) {
    SCOPED_TRACE(c.version);
    m.DataVersion = c.version;
    grids::StringGrid grid = MakeSummaryGrid();
    ASG_ExportInfo(grid, m, a);
    EXPECT_EQ(grid.Cell(1, 1), "140");
    EXPECT_EQ(grid.Cell(1, 2), "6");
    EXPECT_EQ(grid.Cell(3, 2), "6");
    EXPECT_EQ(grid.Cell(4, 2), "невысокое");
    EXPECT_EQ(grid.Cell(4, 9), "высокое");
    // The mean mark 4.125 is written as the text of 4.12.
    EXPECT_EQ(grid.Cell(1, 10), platform::RealText(4.12));
    EXPECT_EQ(grid.Cell(4, 10), "хорошо");
    EXPECT_EQ(grid.Cell(1, 11), "12");
    EXPECT_EQ(grid.Cell(1, 12), c.version >= 2 ? "21" : "-");
    EXPECT_EQ(grid.Cell(1, 15), c.version >= 2 ? "24" : "-");
    // Rows 16 and 25 are headings, so their pupil column stays empty at every version.
    EXPECT_EQ(grid.Cell(1, 16), "");
    EXPECT_EQ(grid.Cell(1, 17), c.psychology_row17);
    EXPECT_EQ(grid.Cell(1, 24), c.version >= 2 ? "32" : "-");
    EXPECT_EQ(grid.Cell(1, 25), "");
    EXPECT_EQ(grid.Cell(1, 26), c.socio_row26);
    // Row 29 takes SociometryKnowledge, 34, and only at version 4.
    EXPECT_EQ(grid.Cell(1, 29), c.version == 4 ? "34" : "-");
    // ASG_ExportInfo writes nothing in columns 5 and 6.
    EXPECT_EQ(grid.Cell(5, 5), "");
    EXPECT_EQ(grid.Cell(6, 5), "");
  }
  grids::StringGrid grid = MakeSummaryGrid();
  // Pupil index 0 is rejected with out_of_range.
  EXPECT_THROW(ASG_ExportInfo(grid, m, 0), std::out_of_range);
}
