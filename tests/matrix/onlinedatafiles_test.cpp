/*
 * Checks the on-line data files from the file base name to the written pair. FillOnLinePupGrid
 * builds the 102-column pupils' table from several inputs: the matrix, the subject norms, each
 * pupil's knowledge per load, the three pupils' window grids and the class ratings.
 * WriteOnLineDataFiles writes the prepared and pupils' tables into the ZEV_OnLineDate folder under
 * the home. LoadGridText and ReadSampleOnLineData read those files back unchanged. NumberPupils
 * sorts the matrix by surname and writes each pupil's number into the matrix and into every grid
 * it is given. Class3 supplies the shared inputs, and its Refs passes the fixture's own window
 * grids, so sorting them is visible afterwards.
 */
#include "matrix/onlinedatafiles.h"

#include <gtest/gtest.h>

#include "matrix/pupilnumbering.h"
#include "matrixtesthelpers.h"
#include "online/gridtext.h"
#include "platform/recordingui.h"

namespace {

using matrixtest::ReadBytes;
using matrixtest::TempHome;
namespace fs = std::filesystem;

TEST(OnLineDataFiles, FileNames) {
  // The base is the school number, grade and letter index written in decimal between a fixed
  // leading "62" and trailing "17". For example 14, 8, 5 gives "62" "14" "8" "5" "17". Grades are
  // not padded, so grade 10 makes a name one digit longer.
  EXPECT_EQ(matrix::OnLineDataFileBase(14, 8, 5), "62148517");
  EXPECT_EQ(matrix::OnLineDataFileBase(14, 10, 5), "621410517");  // two grade digits
  EXPECT_EQ(matrix::OnLineDataFileBase(7, 9, 1), "6279117");
}

// The matrix has 139 columns (surname plus 138 values) and 33 rows. The window grids have 14, 16
// and 7 columns. Refs hands out references, so any reordering done by the function under test
// stays in these members.
struct Class3 {
  classdata::ClassModel model;
  classdata::NationalNorms norms;
  grids::StringGrid matrix{139, 33};
  grids::StringGrid grid_pup{14, 33};
  grids::StringGrid grid_pup2{16, 33};
  grids::StringGrid grid_sociology{7, 33};
  matrix::PupilGridRefs Refs() { return {grid_pup, grid_pup2, grid_sociology}; }
};

// Three pupils; the matrix is in surname order, the pupils' window grids are not.
Class3 MakeClass3() {
  Class3 c;
  auto& m = c.model;
  m.PupilCount = 3;
  m.SchoolNumber = 14;
  m.ClassGrade = 8;
  m.ClassLetterIndex = 5;
  m.ClassHomeLoadRating = 11;
  m.ClassAttentionRating = 12;
  m.ClassMarkRating = 13;
  m.ClassInterestRating = 14;
  // The online rating is set apart at 99, so a table that read it instead of ClassInterestRating
  // would show 99 in column 101 instead of 14.
  m.ClassInterestRatingOnline = 99;  // the pupils' table takes ClassInterestRating
  classdata::LoadGradeNorms(c.norms, 8);
  // Index 0 is never used as a name, because row 0 gets the heading "Фам".
  const char* names[] = {"", "Андреев", "Борисов", "Иванов"};
  for (int r = 0; r <= 3; ++r) {
    c.matrix.SetCell(0, r, r == 0 ? "Фам" : names[r]);
    // Each matrix cell holds "m<column>_<row>", so a table cell shows where it was copied from:
    // "m47_3" is matrix column 47 of pupil row 3.
    for (int col = 1; col <= 138; ++col) c.matrix.SetCell(col, r, "m" + std::to_string(col) + "_" + std::to_string(r));
    if (r > 0) {
      // Knowledge per load is r + s / 4. Pupil 2, subject 1 gives 2.25 and pupil 1, subject 10
      // gives 3.5, the values expected in table columns 48 and 57.
      for (int s = 1; s <= 10; ++s) m.PupilKnowledgePerLoad[r][s] = r + s / 4.0;
    }
  }
  // Pupils' window rows keyed by pupil number in column 0, stored 3, 1, 2.
  const int order[] = {0, 3, 1, 2};
  // Rows 1 to 3 carry pupil numbers 3, 1, 2 in column 0. A table that copied by row position
  // without sorting would put pupil 3's "p3_…" cells into row 1.
  for (int r = 1; r <= 3; ++r) {
    const std::string n = std::to_string(order[r]);
    c.grid_pup.SetCell(0, r, n);
    c.grid_pup2.SetCell(0, r, n);
    c.grid_sociology.SetCell(0, r, n);
    for (int col = 1; col <= 13; ++col) c.grid_pup.SetCell(col, r, "p" + n + "_" + std::to_string(col));
    for (int col = 1; col <= 15; ++col) c.grid_pup2.SetCell(col, r, "q" + n + "_" + std::to_string(col));
    for (int col = 1; col <= 6; ++col) c.grid_sociology.SetCell(col, r, "s" + n + "_" + std::to_string(col));
  }
  // The heading of window column 1 is expected to reach the heading row of table column 68.
  c.grid_pup.SetCell(1, 0, "head");
  return c;
}

// The layout is checked block by block. Column 0 joins matrix columns 117–121 and 135, and columns
// 1–47 copy matrix 1–47. Columns 48–57 hold the subject short names over knowledge values, and
// 58–67 copy matrix 107–116. Columns 68–78 copy window columns 1–11, 79–90 copy second-window
// columns 2–13, and 91–94 copy sociology columns 1–4. Columns 95–97 copy matrix 135, 136 and 138,
// and 98–101 hold the class ratings. Rows grow from 1 to the pupils plus heading.
TEST(OnLineDataFiles, PupilsTableLayout) {
  matrixtest::PointSeparator point;
  Class3 c = MakeClass3();
  grids::StringGrid pup(102, 1);
  matrix::FillOnLinePupGrid(c.model, c.norms, c.matrix, c.Refs(), pup);
  ASSERT_EQ(pup.ColCount(), 102);
  ASSERT_EQ(pup.RowCount(), 4);
  EXPECT_EQ(pup.Cell(0, 2), "m117_2m118_2m119_2m120_2m121_2m135_2");
  EXPECT_EQ(pup.Cell(1, 2), "m1_2");
  EXPECT_EQ(pup.Cell(47, 3), "m47_3");
  EXPECT_EQ(pup.Cell(48, 0), c.norms.SubjectShortNames[1]);
  EXPECT_EQ(pup.Cell(57, 0), c.norms.SubjectShortNames[10]);
  EXPECT_EQ(pup.Cell(48, 2), "2.25");
  EXPECT_EQ(pup.Cell(57, 1), "3.5");
  EXPECT_EQ(pup.Cell(58, 1), "m107_1");
  EXPECT_EQ(pup.Cell(67, 1), "m116_1");
  // The pupils' window rows were sorted by their first column, so row 1 is pupil 1's.
  EXPECT_EQ(c.grid_pup.Cell(0, 1), "1");
  EXPECT_EQ(pup.Cell(68, 1), "p1_1");
  EXPECT_EQ(pup.Cell(78, 3), "p3_11");
  EXPECT_EQ(pup.Cell(68, 0), "head");
  EXPECT_EQ(pup.Cell(79, 2), "q2_2");
  EXPECT_EQ(pup.Cell(90, 2), "q2_13");
  EXPECT_EQ(pup.Cell(91, 3), "s3_1");
  EXPECT_EQ(pup.Cell(94, 3), "s3_4");
  EXPECT_EQ(pup.Cell(95, 1), "m135_1");
  EXPECT_EQ(pup.Cell(96, 1), "m136_1");
  EXPECT_EQ(pup.Cell(97, 1), "m138_1");
  // The four class ratings are repeated on every row, so each row of the table stands alone.
  for (int r = 0; r <= 3; ++r) {  // the class ratings in every row, the heading row included
    EXPECT_EQ(pup.Cell(98, r), "11") << r;
    EXPECT_EQ(pup.Cell(99, r), "12") << r;
    EXPECT_EQ(pup.Cell(100, r), "13") << r;
    EXPECT_EQ(pup.Cell(101, r), "14") << r;
  }
}

// The class with numbers in place of the marked texts, as a loaded class has them: the reader of
// the tables' files refuses text that is no number where a number is read.
Class3 MakeNumberedClass3() {
  Class3 c = MakeClass3();
  // Every cell except names and headings becomes col × 10 + row. The grid text reader used for
  // reading back rejects non-numeric text where it expects a number.
  for (grids::StringGrid* g : {&c.matrix, &c.grid_pup, &c.grid_pup2, &c.grid_sociology})
    for (int col = 1; col < g->ColCount(); ++col)
      for (int r = 1; r <= 3; ++r) g->SetCell(col, r, std::to_string(col * 10 + r));
  return c;
}

// A single write yields the file pair. It calls the builder once, shows one completion message and
// returns the ".17p" path. Both files load back equal to the grids that were passed in.
TEST(OnLineDataFiles, WriterRoundTripsThroughTheGridTextReader) {
  TempHome home;
  Class3 c = MakeNumberedClass3();
  grids::StringGrid prep(24, 11), pup(102, 1);
  platform::RecordingUi ui;
  int builds = 0;
  // The builder counts its calls, so a second build of the prepared table would be noticed. "4,25"
  // keeps a comma, to check that text survives the round trip unchanged.
  const auto builder = [&](grids::StringGrid& g) {
    ++builds;
    g.SetCell(0, 1, "Алгебра");
    g.SetCell(1, 1, "4,25");
  };
  const std::string prep_path =
      matrix::WriteOnLineDataFiles(c.model, c.norms, c.matrix, c.Refs(), builder, prep, pup, ui);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Запись завершена!"});
  const fs::path folder = home.path() / "ZEV_OnLineDate";
  EXPECT_EQ(prep_path, (folder / "62148517.17p").string());

  grids::StringGrid prep_back, pup_back;
  online::LoadGridText(prep_back, (folder / "62148517.17p").string());
  online::LoadGridText(pup_back, (folder / "62148517.17s").string());
  EXPECT_EQ(prep_back, prep);
  EXPECT_EQ(pup_back, pup);
  EXPECT_EQ(prep_back.Cell(0, 1), "Алгебра");
  // The files are the grid text format in CP1251.
  EXPECT_EQ(ReadBytes(folder / "62148517.17p").substr(0, 8), "24\r\n11\r\n");

  // The sample reader reads the stored pair of class 62148517 back, nothing derived.
  grids::StringGrid sample_prep, sample_pup;
  // The reader takes no class argument and still finds the 62148517 pair written just above under
  // the same temporary home.
  matrix::ReadSampleOnLineData(sample_prep, sample_pup);
  EXPECT_EQ(sample_prep, prep);
  EXPECT_EQ(sample_pup, pup);
}

// With an empty home there is no sample pair. The reader throws and leaves prep as it was, so it
// does not clear the target before opening the files.
TEST(OnLineDataFiles, MissingSamplePairIsAFileError) {
  TempHome home;
  grids::StringGrid prep(24, 11), pup(102, 4);
  const grids::StringGrid before = prep;
  EXPECT_THROW(matrix::ReadSampleOnLineData(prep, pup), std::runtime_error);
  EXPECT_EQ(prep, before);
}

// Rows are sorted by surname below the kept heading. Each pupil's number is its rank by column
// 136: numbers compare by value ("2" < "3" < "10"), letters in order ("a" < "b"), and a single
// pupil gets 1. The number lands in the last column of every grid: matrix 138, window 13, second
// window 15, sociology 6.
TEST(PupilNumbering, NumbersFollowTheNumberingColumn) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;  // surname, numbering value
    std::vector<std::pair<std::string, std::string>> numbered;  // surname order: surname, number
  } cases[] = {
      {"surnames already sorted", {{"А", "b"}, {"Б", "a"}, {"В", "c"}}, {{"А", "2"}, {"Б", "1"}, {"В", "3"}}},
      {"surnames unsorted", {{"Иванов", "3"}, {"Андреев", "10"}, {"Борисов", "2"}},
       {{"Андреев", "3"}, {"Борисов", "1"}, {"Иванов", "2"}}},
      {"one pupil", {{"Яковлев", ""}}, {{"Яковлев", "1"}}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    classdata::ClassModel model;
    model.PupilCount = static_cast<int>(t.rows.size());
    // Extra empty rows must stay empty, which the check on row PupilCount + 1 confirms.
    grids::StringGrid grid(139, 33);  // spare empty rows below the pupils
    grid.SetCell(0, 0, "Фам");
    for (size_t i = 0; i < t.rows.size(); ++i) {
      grid.SetCell(0, static_cast<int>(i) + 1, t.rows[i].first);
      grid.SetCell(136, static_cast<int>(i) + 1, t.rows[i].second);
    }
    grids::StringGrid pup(14, 33), pup2(16, 33), soc(7, 33), show_pup(14, 2);
    // Grids come in groups of three, and null entries are allowed. The slide-show grid has only
    // two rows, so only row 1 is numbered there.
    matrix::NumberPupils(model, grid, {{&pup, &pup2, &soc}, {&show_pup, nullptr, nullptr}});
    EXPECT_EQ(grid.Cell(0, 0), "Фам");
    for (size_t i = 0; i < t.numbered.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      EXPECT_EQ(grid.Cell(0, r), t.numbered[i].first) << r;
      EXPECT_EQ(grid.Cell(138, r), t.numbered[i].second) << r;
      EXPECT_EQ(pup.Cell(13, r), t.numbered[i].second) << r;
      EXPECT_EQ(pup2.Cell(15, r), t.numbered[i].second) << r;
      EXPECT_EQ(soc.Cell(6, r), t.numbered[i].second) << r;
    }
    EXPECT_EQ(show_pup.Cell(13, 1), t.numbered[0].second);  // a shorter grid gets the rows it has
    EXPECT_EQ(grid.Cell(0, model.PupilCount + 1), "");
  }
}

// With PupilCount 0 nothing is touched. A count beyond the grid's rows throws out_of_range before
// anything is written, so both grids keep their contents.
TEST(PupilNumbering, NoPupilsOrTooFewRowsChangeNothing) {
  classdata::ClassModel model;
  grids::StringGrid grid(139, 4);
  grid.SetCell(0, 1, "Б");
  grid.SetCell(0, 2, "А");
  grid.SetCell(136, 1, "x");
  grids::StringGrid pup(14, 4);
  const grids::StringGrid grid_before = grid, pup_before = pup;
  matrix::NumberPupils(model, grid, {{&pup, nullptr, nullptr}});
  EXPECT_EQ(grid, grid_before);
  EXPECT_EQ(pup, pup_before);

  model.PupilCount = 4;  // one more than the grid holds
  EXPECT_THROW(matrix::NumberPupils(model, grid, {{&pup, nullptr, nullptr}}), std::out_of_range);
  EXPECT_EQ(grid, grid_before);
  EXPECT_EQ(pup, pup_before);
}

}  // namespace
