/*
 * Tests for BuildGraf, which fills the teachers' table grid from MakeTeacherTableGrid with one row
 * of formatted indicators per subject, taken from a ClassModel and the grade's NationalNorms. The
 * Model fixture gives every subject the same baseline, so each test changes only the values it
 * checks. The tests cover the headings, subject names and rounding of hand-picked values, the
 * clearing of subjects a grade does not teach, rebuilding over a grid a reader has re-sorted, zero
 * pupils, and agreement with the table a generated class serves.
 */
#include "teacherreports/teachertable.h"

#include <gtest/gtest.h>

#include <set>

#include "atestatclass.h"
#include "classdata/norms.h"
#include "platform/numbertext.h"

using teacherreports::BuildGraf;
using teacherreports::MakeTeacherTableGrid;

namespace {

// Loads the norms for the grade and gives every subject mark 4, 20-point mark 10 and 20 attention
// minutes. Because the mark is never 0, a taught subject's column 1 never reads "0", and
// ClearsUntaughtSubjectsByGrade relies on that to tell cleared rows apart.
struct Model {
  classdata::ClassModel model;
  classdata::NationalNorms norms;
  explicit Model(int grade) {
    classdata::LoadGradeNorms(norms, grade);
    model.ClassGrade = grade;
    model.PupilCount = 26;
    for (int s = 1; s <= classdata::kSubjects; ++s) {
      model.SubjectMark5[s] = 4;
      model.SubjectMark20[s] = 10;
      model.SubjectAttentionMinutes[s] = 20;
    }
  }
};

}  // namespace

TEST(BuildGraf, WritesHeadingsNamesAndHandCheckedValues) {
  // The expected texts below use '.', and the number formatting follows this process-wide
  // separator.
  platform::SetDecimalSeparator('.');
  Model m(9);
  auto& c = m.model;
  const int s = classdata::kHistory;
  c.SubjectMark5[s] = 3.271;
  c.SubjectMark20[s] = 11.5;
  c.SubjectOptimalMark[s] = 3.875;  // ties to even: 3.88
  c.SubjectHomeMinutes[s] = 24.5;   // ties to even: 24
  c.SubjectHomeLoad20[s] = 9.25;
  c.SubjectAttentionMinutes[s] = 30;
  c.SubjectInterest100[s] = 57.6;
  c.SubjectRelativeStrictness[s] = 12.345;
  c.SubjectAnxiety[s] = 3.27;
  auto& t = c.TeacherTable[s];
  t[classdata::kTeacherInterest20] = 11.111;
  t[classdata::kTeacherAttitude] = 13;
  t[classdata::kTeacherAbsStrictness] = 8.004;
  t[classdata::kTeacherLessonEff] = 12.5;
  t[classdata::kTeacherDemand] = 14.999;
  t[classdata::kTeacherKnowledge] = 7.3;
  t[classdata::kTeacherEduRating] = 15;
  t[classdata::kTeacherUpbringRating] = 16.06;
  t[classdata::kTeacherRating] = 9.994;
  // ChoiceCounts3 row 5 feeds column 17 as a share of PupilCount, so 13 of 26 pupils gives "50".
  // Row 8 feeds column 18, so 5 of 26 gives 19.23, shown as "19".
  c.ChoiceCounts3[5][s] = 13;
  c.ChoiceCounts3[8][s] = 5;  // 19.23 %

  grids::StringGrid grid = MakeTeacherTableGrid();
  BuildGraf(c, m.norms, grid);
  // The grid has a heading row plus ten subject rows, and the name column plus 23 headed columns.
  ASSERT_EQ(grid.RowCount(), 11);
  ASSERT_EQ(grid.ColCount(), 24);
  EXPECT_EQ(grid.Cell(0, 0), "");
  const std::vector<std::string> heads = {"Балл5", "Балл20", "БлОпт", "ДНмин", "ДН20", "ВНмин", "КВН%", "Инт20",
                                          "Инт100", "Отн", "ОтСтр", "АбсСтр", "ЭфУр", "Треб", "Трев", "Знания",
                                          "ЛюбПр", "ТребПр", "RОбр", "RВосп", "R", "Имя", "N"};
  for (int col = 1; col <= 23; ++col) EXPECT_EQ(grid.Cell(col, 0), heads[static_cast<size_t>(col - 1)]);
  const std::vector<std::string> names = {"Алгебра", "Физика", "Химия", "История", "Биология",
                                          "Иностр. яз.", "Литература", "Русский яз.", "География", "Информатика"};
  // Before any sort the rows follow subject numbers. Column 22 takes the norms' short names and
  // column 23 takes the subject number as text, which the window tests use to find rows again
  // after a sort.
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(grid.Cell(0, row), names[static_cast<size_t>(row - 1)]);
    EXPECT_EQ(grid.Cell(22, row), m.norms.SubjectShortNames[row]);
    EXPECT_EQ(grid.Cell(23, row), std::to_string(row));
  }
  // Digits differ by column: anxiety 3.27 shows as "3.3", absolute strictness 8.004 as "8", and
  // demand 14.999 as "15". Trailing zeros are dropped, as in "11.5" and "24".
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "3.27"}, {2, "11.5"}, {3, "3.88"}, {4, "24"},    {5, "9.25"},  {6, "30"},   {7, "75"},
      {8, "11.11"}, {9, "58"}, {10, "13"},  {11, "12.35"}, {12, "8"},    {13, "12.5"}, {14, "15"},
      {15, "3.3"}, {16, "7.3"}, {17, "50"}, {18, "19"},    {19, "15"},   {20, "16.06"}, {21, "9.99"},
  };
  // Indexing the row by s works because the fresh grid keeps subject-number order.
  for (const auto& [col, text] : expected) EXPECT_EQ(grid.Cell(col, s), text) << "column " << col;
}

TEST(BuildGraf, ClearsUntaughtSubjectsByGrade) {
  struct Case {
    int grade;
    std::set<int> cleared;
  };
  // Grade 7 clears row 3 (chemistry). Grades 5 and 6 also clear row 2 (physics). Grades 8 and up
  // clear none.
  const Case cases[] = {{11, {}}, {9, {}}, {8, {}}, {7, {3}}, {6, {2, 3}}, {5, {2, 3}}};
  for (const Case& k : cases) {
    Model m(k.grade);
    grids::StringGrid grid = MakeTeacherTableGrid();
    BuildGraf(m.model, m.norms, grid);
    for (int row = 1; row <= 10; ++row) {
      const bool cleared = k.cleared.count(row) > 0;
      EXPECT_EQ(grid.Cell(1, row) == "0", cleared) << "grade " << k.grade << " row " << row;
      if (!cleared) continue;
      // A cleared row turns every value column to "0", the short-name column 22 included. Only its
      // name and number stay.
      for (int col = 1; col <= 22; ++col) EXPECT_EQ(grid.Cell(col, row), "0") << k.grade << " " << col;
      EXPECT_EQ(grid.Cell(23, row), std::to_string(row));
      EXPECT_EQ(grid.Cell(0, row), row == 2 ? "Физика" : "Химия");
    }
  }
}

TEST(BuildGraf, RebuildingASortedGridGivesTheSameTable) {
  Model m(7);
  // Fifty home minutes for row 4 make the descending sort by column 4 change the row order, so the
  // rebuild is tested on rows that have really moved.
  m.model.SubjectHomeMinutes[4] = 50;
  grids::StringGrid once = MakeTeacherTableGrid();
  BuildGraf(m.model, m.norms, once);
  grids::StringGrid twice = MakeTeacherTableGrid();
  BuildGraf(m.model, m.norms, twice);
  twice.SortRowsByColumn(4, false);  // a reader re-sorted it
  // Building again must restore the fresh layout, so BuildGraf does not depend on the grid's
  // current row order. Row 3 is again grade 7's cleared chemistry.
  BuildGraf(m.model, m.norms, twice);
  EXPECT_EQ(once, twice);
  EXPECT_EQ(twice.Cell(1, 3), "0");
}

TEST(BuildGraf, NoPupilsGiveZeroShares) {
  Model m(9);
  // With no pupils, the choice shares in columns 17 and 18 come out as "0" even though a choice
  // count is set.
  m.model.PupilCount = 0;
  m.model.ChoiceCounts3[5][1] = 3;
  grids::StringGrid grid = MakeTeacherTableGrid();
  BuildGraf(m.model, m.norms, grid);
  EXPECT_EQ(grid.Cell(17, 1), "0");
  EXPECT_EQ(grid.Cell(18, 1), "0");
  EXPECT_EQ(teacherreports::PollShare(13, 26), 50);
  EXPECT_EQ(teacherreports::PollShare(1, 8), 12);  // 12.5: ties to even
}

TEST(BuildGraf, FetchedClassReproducesTheDownloadedTable) {
  for (int grade : {9, 7, 6}) {
    auto f = atestattest::Fetch(atestattest::Spec(grade));
    atestattest::Prepare(*f);
    const grids::StringGrid& built = f->grid_prep_copy;
    const grids::StringGrid& served = f->generated.prep;
    // The served table's attention share and short names come from the generator's own
    // rounding and vocabulary; every value the model takes over must come back.
    for (int row = 1; row <= 10; ++row)
      for (int col : {1, 3, 4, 6, 8, 10, 11, 12, 13, 16, 19, 20, 21, 23}) {
        // Numeric cells must agree within 0.006, just over half a hundredth, so two-decimal
        // roundings of the same value match. A cell that either side cannot parse is compared as
        // exact text.
        long double a = 0, b = 0;
        if (platform::TryParseReal(built.Cell(col, row), a) && platform::TryParseReal(served.Cell(col, row), b))
          EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 0.006)
              << "grade " << grade << " col " << col << " row " << row;
        else
          EXPECT_EQ(built.Cell(col, row), served.Cell(col, row)) << "grade " << grade << " col " << col << " row " << row;
      }
  }
}
