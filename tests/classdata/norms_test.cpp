/*
 * Checks that LoadGradeNorms fills a NationalNorms with a grade's per-subject and daily norms in
 * either set, leaving cells that grade does not assign as they were. It also checks that
 * ShowGradeNorms writes those norms into the grid from MakeNormGrid. The grid tests pin the
 * decimal separator to a dot so that formatted numbers compare as text.
 */
#include "classdata/norms.h"

#include <gtest/gtest.h>

#include "platform/numbertext.h"

using namespace classdata;

namespace {

// Sets the decimal separator to a dot for its lifetime and puts the previous one back when
// destroyed; saved is initialised before the constructor body runs, so it captures the separator
// in force before the switch.
struct DotSeparator {
  char saved = platform::DecimalSeparator();
  DotSeparator() { platform::SetDecimalSeparator('.'); }
  ~DotSeparator() { platform::SetDecimalSeparator(saved); }
};

// Algebra, physics, chemistry and literature of both sets, as home / interest / attention.
struct GradeCase {
  // The four arrays are compared with slots kAlgebra, kPhysics, kChemistry and kLiterature in that
  // order; a 0 stands where the grade leaves the cell, so a fresh object's zero shows through, as
  // for physics and chemistry at grades 5 and 6.
  int grade;
  bool use_1995;
  int home[4];
  int interest[4];
  double attention[4];
  int sanitary, daily;
  double line, mean;
};

}  // namespace

TEST(Norms, ValuesByGradeAndSet) {
  const GradeCase cases[] = {
      {5, false, {31, 0, 0, 33}, {72, 0, 0, 72}, {34.8, 0, 0, 34.2}, 120, 123, 13.6, 3.95},
      {6, false, {31, 0, 0, 33}, {72, 0, 0, 72}, {34.8, 0, 0, 34.2}, 150, 123, 13.6, 3.95},
      {7, false, {32, 26, 26, 28}, {71, 65, 65, 72}, {34.3, 34.3, 34.3, 34.1}, 150, 123, 13.4, 3.95},
      {8, false, {33, 23, 25, 28}, {67, 55, 68, 65}, {33.4, 33.0, 33.6, 33.3}, 150, 124, 12.7, 3.95},
      {9, false, {37, 26, 25, 38}, {67, 55, 58, 65}, {33.2, 32.1, 32.8, 32.4}, 210, 124, 12.6, 3.95},
      {10, false, {37, 26, 25, 38}, {64, 53, 52, 67}, {33.0, 31.1, 31.3, 31.6}, 210, 137, 12.2, 3.95},
      {11, false, {37, 26, 25, 38}, {64, 53, 52, 67}, {33.0, 31.1, 31.3, 31.6}, 210, 137, 12.2, 3.95},
      {5, true, {31, 0, 0, 33}, {72, 0, 0, 72}, {34.8, 0, 0, 34.2}, 120, 100, 13.6, 3.95},
      {6, true, {31, 0, 0, 33}, {72, 0, 0, 72}, {34.8, 0, 0, 34.2}, 150, 100, 13.6, 3.95},
      {7, true, {33, 27, 0, 32}, {71, 65, 0, 72}, {34.8, 34.2, 0, 34.2}, 150, 123, 13.4, 3.78},
      {8, true, {34, 29, 28, 32}, {67, 55, 68, 65}, {34.5, 33.7, 33.7, 32.4}, 150, 124, 12.6, 3.78},
      {9, true, {34, 29, 28, 32}, {67, 55, 58, 65}, {34.5, 33.7, 33.7, 32.4}, 210, 124, 12.6, 3.78},
      {10, true, {36, 35, 29, 47}, {64, 53, 52, 67}, {34.5, 33.4, 33.2, 32.3}, 210, 137, 12.2, 3.78},
      {11, true, {36, 35, 29, 47}, {64, 53, 52, 67}, {34.5, 33.4, 33.2, 32.3}, 210, 137, 12.2, 3.78},
  };
  const int slots[4] = {kAlgebra, kPhysics, kChemistry, kLiterature};
  for (const auto& c : cases) {
    NationalNorms n;  // fresh: cells a grade leaves unchanged stay 0
    LoadGradeNorms(n, c.grade, c.use_1995);
    SCOPED_TRACE(::testing::Message() << "grade " << c.grade << (c.use_1995 ? " 1995" : " current"));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(n.NationalHomeMinutes[slots[i]], c.home[i]) << i;
      EXPECT_EQ(n.NationalInterest[slots[i]], c.interest[i]) << i;
      EXPECT_DOUBLE_EQ(n.NationalAttentionMinutes[slots[i]], c.attention[i]) << i;
    }
    EXPECT_EQ(n.SanitaryHomeMinutes, c.sanitary);
    EXPECT_EQ(n.NationalDailyHomeMinutes, c.daily);
    EXPECT_DOUBLE_EQ(n.NationalInterestLine, c.line);
    EXPECT_DOUBLE_EQ(n.NationalMeanMark, c.mean);
    // Marks and the two shares do not vary with the grade, and only the marks vary with the set;
    // slot 12 is never assigned and stays 0.
    EXPECT_DOUBLE_EQ(n.NationalMark[kAlgebra], c.use_1995 ? 3.58 : 3.71);
    EXPECT_DOUBLE_EQ(n.NationalMark[kInformatics], c.use_1995 ? 3.80 : 4.23);
    EXPECT_EQ(n.NationalFavouriteShare[kAlgebra], 56);
    EXPECT_EQ(n.NationalDemandingShare[kAdditional], 3);
    EXPECT_EQ(n.NationalMark[12], 0);
  }
}

// Loading grade 9 and then grade 6: grade 6 leaves physics and chemistry alone, so their grade 9
// values (26, 58, 32.1) survive, while algebra is overwritten with 31. The sanitary 150 checked
// below is the value grade 6 wrote.
TEST(Norms, LowerGradeKeepsWhatTheLastCallLeft) {
  NationalNorms n;
  LoadGradeNorms(n, 9);
  LoadGradeNorms(n, 6);
  EXPECT_EQ(n.NationalHomeMinutes[kPhysics], 26);
  EXPECT_EQ(n.NationalInterest[kChemistry], 58);
  EXPECT_DOUBLE_EQ(n.NationalAttentionMinutes[kPhysics], 32.1);
  EXPECT_EQ(n.NationalHomeMinutes[kAlgebra], 31);
  // Grade 4 takes the grade 5-6 values but not the sanitary norm; grade 12 changes only the mean.
  LoadGradeNorms(n, 4);
  EXPECT_EQ(n.SanitaryHomeMinutes, 150);
  EXPECT_EQ(n.NationalDailyHomeMinutes, 123);
  // In the 1995 set, grade 12 leaves the daily minutes and algebra at the values from the earlier
  // calls; only the mean mark changes, to 3.78.
  LoadGradeNorms(n, 12, true);
  EXPECT_EQ(n.NationalDailyHomeMinutes, 123);
  EXPECT_EQ(n.NationalHomeMinutes[kAlgebra], 31);
  EXPECT_DOUBLE_EQ(n.NationalMeanMark, 3.78);
}

// Names are compared with their trailing blanks, so any change in padding fails here; slot 12 has
// an empty name but 2 weekly lessons, and SubjectNumber gives 0 for slot 11.
TEST(Norms, Vocabulary) {
  NationalNorms n;
  LoadGradeNorms(n, 8);
  EXPECT_EQ(n.SubjectNames[kAlgebra], "Алгебра    ");
  EXPECT_EQ(n.SubjectNames[kInformatics], "Информатика");
  EXPECT_EQ(n.SubjectNames[kAdditional], "Дополн.  ");  // two blanks, not padded to 11
  EXPECT_EQ(n.SubjectNames[12], "");
  EXPECT_EQ(n.SubjectNamesDative[kLiterature], "литературе ");
  EXPECT_EQ(n.SubjectNamesGenitive[kGeography], "географии  ");
  EXPECT_EQ(n.SubjectNamesGenitive[kAdditional], "дополнительного язык");
  EXPECT_EQ(n.SubjectShortNames[kForeignLanguage], "Ин.яз");
  EXPECT_EQ(n.StandardWeeklyLessons[1], 5);
  EXPECT_EQ(n.StandardWeeklyLessons[12], 2);
  EXPECT_EQ(n.SubjectNumber[10], 10);
  EXPECT_EQ(n.SubjectNumber[11], 0);
}

// Cell takes the column first, then the row: row 0 holds headings and column 0 short subject
// names, in 24 columns and 11 rows for every grade. Physics (row 2) shows a dash up to grade 6 and
// chemistry (row 3) up to grade 7.
TEST(NormGrid, HeadingsAndRowsByGrade) {
  DotSeparator dot;
  const struct { int grade; bool physics_dash; bool chemistry_dash; } cases[] = {
      {5, true, true}, {6, true, true}, {7, false, true}, {8, false, false}, {11, false, false}};
  for (const auto& c : cases) {
    NationalNorms n;
    LoadGradeNorms(n, c.grade);
    auto grid = MakeNormGrid();
    ShowGradeNorms(n, c.grade, kSubjects, grid);
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(grid.ColCount(), 24);
    EXPECT_EQ(grid.RowCount(), 11);
    EXPECT_EQ(grid.Cell(1, 0), "Балл5");
    EXPECT_EQ(grid.Cell(23, 0), "N");
    EXPECT_EQ(grid.Cell(0, 6), "Ино");
    EXPECT_EQ(grid.Cell(5, 2) == "-", c.physics_dash);
    EXPECT_EQ(grid.Cell(11, 3) == "-", c.chemistry_dash);
    EXPECT_EQ(grid.Cell(6, 1), "");
    EXPECT_EQ(grid.Cell(10, 1), "Алг");
    EXPECT_EQ(grid.Cell(11, 10), "10");
  }
  // Grade 5 read back as text: mark 3.71, home 31 and attention 34.8 for algebra, and row 8's
  // interest 62 beside its fifth.
  NationalNorms n;
  LoadGradeNorms(n, 5);
  auto grid = MakeNormGrid();
  ShowGradeNorms(n, 5, kSubjects, grid);
  EXPECT_EQ(grid.Cell(1, 1), "3.71");
  EXPECT_EQ(grid.Cell(3, 1), "34.8");
  EXPECT_EQ(grid.Cell(4, 8), "12.4");  // interest 62 / 5
  EXPECT_EQ(grid.Cell(5, 8), "62");
  EXPECT_EQ(grid.Cell(2, 1), "31");
}
