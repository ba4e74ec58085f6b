#include "pupilreports/pupiltextprep.h"

#include <gtest/gtest.h>

#include "platform/numbertext.h"

using namespace pupilreports;
using grids::StringGrid;

namespace {

// A minimal class of three pupils whose marks and class marks are easy to add up.
classdata::ClassState SmallClass(int grade) {
  classdata::ClassState st;
  st.model.ClassNumber = grade;
  st.model.PupilCount = 3;
  st.GridOnLinePup.Resize(102, 4);
  st.GridOnLinePrep.Resize(24, 11);
  const char* keys[3] = {"AAA0001", "AAA0002", "AAA0003"};
  for (int r = 1; r <= 3; ++r) {
    st.GridOnLinePup.SetCell(0, r, keys[r - 1]);
    for (int c = 1; c < 102; ++c) st.GridOnLinePup.SetCell(c, r, "0");
    for (int s = 1; s <= 10; ++s) {
      st.GridOnLinePup.SetCell(1 + s, r, platform::IntegerText(2 + r));    // marks 3, 4, 5
      st.GridOnLinePup.SetCell(21 + s, r, platform::IntegerText(30 + s));  // attention 31..40
    }
    for (int f = 0; f <= 7; ++f) st.GridOnLinePup.SetCell(69 + f, r, platform::IntegerText(10 * r + f));
    st.GridOnLinePup.SetCell(97, r, platform::IntegerText(r));  // pupil number key "0r00"
    for (int c = 98; c <= 101; ++c) st.GridOnLinePup.SetCell(c, r, platform::IntegerText(c - 90 + r));
  }
  for (int s = 1; s <= 10; ++s) {
    for (int c = 1; c < 24; ++c) st.GridOnLinePrep.SetCell(c, s, platform::IntegerText(c + s));
    st.GridOnLinePrep.SetCell(1, s, "4.5");
    st.GridOnLinePrep.SetCell(6, s, "31.5");
    st.GridOnLinePrep.SetCell(23, s, platform::IntegerText(s));
  }
  return st;
}

}  // namespace

TEST(PupTextPrep, TaughtSubjectsAndMeanMarksByGrade) {
  struct Case { int grade; int taught; double attention; };
  // Attention minutes 31..40 for subjects 1..10; untaught physics (32) and chemistry (33) drop out.
  const Case cases[] = {{5, 8, (355.0 - 32 - 33) / 8}, {6, 8, (355.0 - 32 - 33) / 8},
                        {7, 9, (355.0 - 33) / 9},      {8, 10, 35.5},
                        {11, 10, 35.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    auto st = SmallClass(c.grade);
    EXPECT_EQ(PrepareFormShow(st, {"AAA0002"}), "AAA0002");
    const auto& m = st.model;
    EXPECT_EQ(m.TaughtSubjectCount, c.taught);
    EXPECT_EQ(m.CurrentPupil, 2);
    // All ten marks are summed, the divisor follows the grade.
    EXPECT_DOUBLE_EQ(m.PupilMeanMark[2], 40.0 / c.taught);
    EXPECT_DOUBLE_EQ(m.ClassMeanMark, 45.0 / c.taught);
    EXPECT_DOUBLE_EQ(m.PupilMeanAttention[2], c.attention);
  }
}

TEST(PupTextPrep, TeacherValuesRatingsAndIndicators) {
  auto st = SmallClass(9);
  PrepareFormShow(st, {" AAA0003 "});
  const auto& m = st.model;
  EXPECT_EQ(m.CurrentPupil, 3);
  EXPECT_EQ(m.TeacherTable[4][classdata::kTeacherInterest20], 12);  // column 8
  EXPECT_EQ(m.TeacherTable[4][classdata::kTeacherAttitude], 14);    // column 10
  EXPECT_EQ(m.TeacherTable[4][classdata::kTeacherLessonEff], 17);   // column 13
  EXPECT_EQ(m.TeacherTable[4][classdata::kTeacherAbsStrictness], 16);
  EXPECT_EQ(m.TeacherTable[4][classdata::kTeacherDemand], 18);
  EXPECT_DOUBLE_EQ(m.SubjectAttentionMinutes[4], 31.5);
  EXPECT_EQ(m.SubjectHomeLoad20[4], 9);
  // Ratings come from row 1 whatever the pupil.
  EXPECT_EQ(m.ClassHomeLoadRating, 9);
  EXPECT_EQ(m.ClassAttentionRating, 10);
  EXPECT_EQ(m.ClassMarkRating, 11);
  EXPECT_EQ(m.ClassInterestRating, 12);
  for (int f = 0; f <= 7; ++f) EXPECT_EQ(m.PupilIndicators[3][f], 30 + f);
}

TEST(PupTextPrep, PupilFoundWhereHeStandsAndTheClassOnlyRead) {
  auto st = SmallClass(9);
  // The pupils stand in descending key order: AAA0003, AAA0002, AAA0001.
  st.GridOnLinePup.SortRowsByColumn(0, false);
  const classdata::ClassState before = st;
  EXPECT_EQ(PrepareFormShow(st, {"AAA0001"}), "AAA0001");
  EXPECT_EQ(st.GridOnLinePup, before.GridOnLinePup);
  EXPECT_EQ(st.GridOnLinePrep, before.GridOnLinePrep);
  EXPECT_EQ(st.model.CurrentPupil, 3);
  EXPECT_DOUBLE_EQ(st.model.PupilMeanMark[3], 3.0);  // AAA0001's marks are all 3
  EXPECT_EQ(st.model.TeacherTable[1][classdata::kTeacherInterest20], 9);  // column 8 of subject 1: 8 + 1
  // The class ratings come from the first row, AAA0003's: columns 98 and 101 hold 8 + 3, 11 + 3.
  EXPECT_EQ(st.model.ClassHomeLoadRating, 11);
  EXPECT_EQ(st.model.ClassInterestRating, 14);
}

TEST(PupTextPrep, PupilsSharingAKeyAreToldApartByTheirNumberKeys) {
  // Rows 2 and 3 share the key AAA0002; their pupil number keys are "0200" and "0300".
  const struct {
    PupilMatch match;
    int number_ascending;   // column 97 of the row found with the rows in ascending number order
    int number_descending;  // ... in descending number order; 0: no row
  } cases[] = {
      {{"AAA0002", "0300"}, 3, 3},
      {{"AAA0002", "0200"}, 2, 2},
      {{"AAA0002", ""}, 2, 3},  // no number key: the first row of the key as the rows stand
      {{"AAA0001", "0300"}, 0, 0},
      {{"ZZZ9999", ""}, 0, 0},
  };
  for (const auto& c : cases) {
    for (bool ascending : {true, false}) {
      SCOPED_TRACE(c.match.key + "/" + c.match.number_key + (ascending ? " ascending" : " descending"));
      auto st = SmallClass(9);
      st.GridOnLinePup.SetCell(0, 3, "AAA0002");
      st.GridOnLinePup.SortRowsByColumn(97, ascending);
      const int number = ascending ? c.number_ascending : c.number_descending;
      const int r = FindPupilRow(st.GridOnLinePup, c.match);
      if (number == 0) {
        EXPECT_EQ(r, -1);
        EXPECT_THROW(PrepareFormShow(st, c.match), std::runtime_error);
        continue;
      }
      ASSERT_GE(r, 1);
      EXPECT_EQ(st.GridOnLinePup.Cell(97, r), platform::IntegerText(number));
      EXPECT_EQ(PrepareFormShow(st, c.match), "AAA0002");
      EXPECT_EQ(st.model.CurrentPupil, r);
    }
  }
}

TEST(PupTextPrep, BadCellStopsPreparation) {
  auto st = SmallClass(9);
  st.GridOnLinePup.SetCell(5, 2, "x");
  EXPECT_THROW(PrepareFormShow(st, {"AAA0002"}), platform::ConversionError);
}

TEST(PupTextPrep, BuildGrafCopiesTheTeachersTable) {
  auto st = SmallClass(9);
  StringGrid copy;
  BuildGraf(st.GridOnLinePrep, 10, copy);
  ASSERT_EQ(copy.ColCount(), 24);
  ASSERT_EQ(copy.RowCount(), 11);
  EXPECT_EQ(copy.Cell(0, 6), "Ино");
  EXPECT_EQ(copy.Cell(1, 0), "Балл5");
  EXPECT_EQ(copy.Cell(23, 0), "N");
  for (int s = 1; s <= 10; ++s)
    for (int c = 1; c < 24; ++c) EXPECT_EQ(copy.Cell(c, s), st.GridOnLinePrep.Cell(c, s));
}
