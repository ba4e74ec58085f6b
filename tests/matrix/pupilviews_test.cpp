/*
 * Checks PupForm, which recomputes each pupil's attention sum and mean and daily home load from
 * the model. It fills Grid_sociology, Grid_Pup, Grid_Pup2, an optional slide-show grid and the
 * pupil menu. Names and numbers come from AdvStringGrid1's surname and numbering columns. Views
 * supplies a class with numbers 100 + w, so "102" in any grid identifies pupil 2.
 */
#include "matrix/pupilviews.h"

#include <gtest/gtest.h>

#include "platform/numbertext.h"

namespace {

using classdata::ClassModel;
using matrix::MatrixState;

struct Views {
  ClassModel model;
  MatrixState matrix;

  explicit Views(int pupils, int taught = 10) {
    model.PupilCount = pupils;
    model.TaughtSubjectCount = taught;
    matrix.AdvStringGrid1.SetRowCount(pupils + 1);
    for (int w = 1; w <= pupils; ++w) {
      matrix.AdvStringGrid1.SetCell(0, w, "Ученик " + platform::IntegerText(w));
      matrix.AdvStringGrid1.SetCell(matrix::kNumberingColumn, w, platform::IntegerText(100 + w));
    }
  }
};

// The mean sums slots 1 to 10 and divides by TaughtSubjectCount: 10 × 40 / 9. Slot 11 is outside
// the sum, so pupil 2 gets 0. A second run gives the same values, so the sums are not accumulated
// across calls.
TEST(PupilViews, MeanAttentionIsTakenAfreshEachRun) {
  Views v(2, 9);
  for (int s = 1; s <= 10; ++s) v.model.PupilAttentionMinutes[1][s] = 40;
  v.model.PupilAttentionMinutes[2][11] = 40;  // the additional subject is not summed
  matrix::PupForm(v.model, v.matrix);
  EXPECT_DOUBLE_EQ(v.model.PupilMeanAttention[1], 400.0 / 9);
  EXPECT_EQ(v.model.PupilAttentionSum[1], 400);
  matrix::PupForm(v.model, v.matrix);
  EXPECT_DOUBLE_EQ(v.model.PupilMeanAttention[1], 400.0 / 9);
  EXPECT_EQ(v.model.PupilMeanAttention[2], 0);
}

// With no taught subjects the mean is set to 0 instead of dividing by zero.
TEST(PupilViews, NoTaughtSubjectsGiveMeanAttentionZero) {
  Views v(1, 0);
  v.model.PupilAttentionMinutes[1][1] = 30;
  matrix::PupForm(v.model, v.matrix);
  EXPECT_EQ(v.model.PupilMeanAttention[1], 0);
}

// DailyHomeLoadOf weighs each slot's minutes, divides by 6 and rounds halves to even. PupForm
// writes the result into column 1 of both pupil grids.
TEST(PupilViews, DailyHomeLoad) {
  const struct {
    std::array<int, 11> minutes;
    long long load;
  } cases[] = {
      {{0, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}, 270},  // 27 × 60 / 6
      {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 0},              // 0.5 to even
      {{0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 2},              // 1.5 to even
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 1},              // informatics weighs 2
  };
  for (const auto& c : cases) {
    Views v(1);
    for (int s = 1; s <= 10; ++s) v.model.PupilHomeMinutes[1][s] = c.minutes[static_cast<size_t>(s)];
    EXPECT_EQ(matrix::DailyHomeLoadOf(v.model, 1), c.load);
    matrix::PupForm(v.model, v.matrix);
    EXPECT_EQ(v.matrix.pupils.Grid_Pup.Cell(1, 1), platform::IntegerText(c.load));
    EXPECT_EQ(v.matrix.pupils.Grid_Pup2.Cell(1, 1), platform::IntegerText(c.load));
  }
}

// Sociology columns 1–4 take the four sociometry values and column 5 the number. Grid_Pup columns
// 2–9 take indicators 0–7, then the mean with two decimals, Mark20 and the number. Grid_Pup2
// column k + 1 takes psychology field k, with the number in 14. The slide-show grid keeps its
// three rows, and the menu has one caption per pupil.
TEST(PupilViews, GridsAndMenu) {
  Views v(3);
  auto& m = v.model;
  m.SociometryCommunication[2] = 20;
  m.SociometryLeadership[2] = 10;
  m.SociometrySport[2] = 5;
  m.SociometryKnowledge[2] = 15;
  for (int k = 0; k < 8; ++k) m.PupilIndicators[2][k] = k + 1;
  for (int k = 0; k <= 12; ++k) m.PupilPsychology[2][k] = 30 + k;
  m.PupilMeanMark[2] = 4.125;
  m.PupilMark20[2] = 14;
  grids::StringGrid show(14, 3);  // the slide show's grid, shorter than the class
  matrix::PupForm(m, v.matrix, &show);

  const auto& socio = v.matrix.pupils.Grid_sociology;
  EXPECT_EQ(socio.RowCount(), 4);
  EXPECT_EQ(socio.Cell(0, 2), "Ученик 2");
  EXPECT_EQ(socio.Cell(1, 2), "20");
  EXPECT_EQ(socio.Cell(4, 2), "15");
  EXPECT_EQ(socio.Cell(5, 2), "102");
  const auto& pup = v.matrix.pupils.Grid_Pup;
  EXPECT_EQ(pup.RowCount(), 4);
  EXPECT_EQ(pup.Cell(0, 2), "Ученик 2");
  EXPECT_EQ(pup.Cell(2, 2), "1");
  EXPECT_EQ(pup.Cell(9, 2), "8");
  EXPECT_EQ(pup.Cell(10, 2), "4.12");
  EXPECT_EQ(pup.Cell(11, 2), "14");
  EXPECT_EQ(pup.Cell(12, 2), "102");
  const auto& pup2 = v.matrix.pupils.Grid_Pup2;
  EXPECT_EQ(pup2.Cell(0, 3), "Ученик 3");
  EXPECT_EQ(pup2.Cell(2, 2), "31");
  EXPECT_EQ(pup2.Cell(13, 2), "42");
  EXPECT_EQ(pup2.Cell(14, 2), "102");
  EXPECT_EQ(show.RowCount(), 3);
  EXPECT_EQ(show.Cell(12, 2), "102");

  const auto& menu = v.matrix.pupils.pupil_menu;
  EXPECT_EQ(menu[3].caption, "Ученик 3");
  EXPECT_TRUE(menu[3].visible);
  EXPECT_EQ(menu[4].caption, "");
}

// With only a heading row in AdvStringGrid1, names, numbers and menu captions come out empty. A
// hidden menu entry stays hidden.
TEST(PupilViews, EmptyMatrixGridGivesEmptyNamesAndMenu) {
  Views v(2);
  v.matrix.AdvStringGrid1 = grids::StringGrid(139, 1);
  v.matrix.pupils.pupil_menu[1].visible = false;
  matrix::PupForm(v.model, v.matrix);
  EXPECT_EQ(v.matrix.pupils.Grid_Pup.Cell(0, 1), "");
  EXPECT_EQ(v.matrix.pupils.Grid_Pup.Cell(12, 1), "");
  EXPECT_EQ(v.matrix.pupils.pupil_menu[1].caption, "");
  EXPECT_FALSE(v.matrix.pupils.pupil_menu[1].visible);
}

}  // namespace
