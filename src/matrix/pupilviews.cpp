/*
 * Fills the pupils' window grids from the class model once the per-pupil values are known. PupForm
 * sets the three grids to PupilCount + 1 rows before writing. It then sums each pupil's attention
 * minutes and writes the sociometry columns, fills names, numbers, daily home load, psychological
 * values, indicators and marks, and finally sets the pupil menu captions from the matrix names.
 */
#include "matrix/pupilviews.h"

#include "platform/numbertext.h"

namespace matrix {

namespace {

using platform::IntegerText;
using platform::RealText;
using platform::RoundHalfEven;
using platform::RoundToDigits;

void SetIfRow(grids::StringGrid& grid, int col, int row, const std::string& text) {
  if (row < grid.RowCount() && col < grid.ColCount()) grid.SetCell(col, row, text);
}

}  // namespace

long long DailyHomeLoadOf(const classdata::ClassModel& m, int w) {
  // Index 0 is unused so that s indexes the weights directly. E.g. 10 minutes in every subject
  // gives 27 × 10 / 6 = 45.
  static constexpr int kWeights[] = {0, 5, 3, 2, 3, 2, 3, 3, 2, 2, 2};
  long long sum = 0;
  for (int s = 1; s <= classdata::kSubjects; ++s) sum += static_cast<long long>(kWeights[s]) * m.PupilHomeMinutes[w][s];
  return RoundHalfEven(static_cast<long double>(sum) / 6);
}

void PupForm(classdata::ClassModel& m, MatrixState& matrix, grids::StringGrid* show_grid_pup) {
  const int n = m.PupilCount;
  auto& pup = matrix.pupils.Grid_Pup;
  auto& pup2 = matrix.pupils.Grid_Pup2;
  auto& socio = matrix.pupils.Grid_sociology;
  const auto& names = matrix.AdvStringGrid1;
  pup.SetRowCount(n + 1);
  pup2.SetRowCount(n + 1);
  socio.SetRowCount(n + 1);

  for (int w = 1; w <= n; ++w) {
    double sum = 0;
    for (int s = 1; s <= classdata::kSubjects; ++s) sum += m.PupilAttentionMinutes[w][s];
    m.PupilAttentionSum[w] = sum;
    // No class loaded (no taught subjects): no mean to take.
    m.PupilMeanAttention[w] = m.TaughtSubjectCount == 0 ? 0.0 : sum / m.TaughtSubjectCount;
    socio.SetCell(0, w, names.Cell(0, w));
    socio.SetCell(1, w, IntegerText(m.SociometryCommunication[w]));
    socio.SetCell(2, w, IntegerText(m.SociometryLeadership[w]));
    socio.SetCell(3, w, IntegerText(m.SociometrySport[w]));
    socio.SetCell(4, w, IntegerText(m.SociometryKnowledge[w]));
  }

  for (int w = 1; w <= n; ++w) {
    const std::string& name = names.Cell(0, w);
    const std::string& number = names.Cell(kNumberingColumn, w);
    socio.SetCell(5, w, number);
    pup.SetCell(0, w, name);
    pup.SetCell(12, w, number);
    // The slide show's grid is only written where it already has that row and column.
    if (show_grid_pup) SetIfRow(*show_grid_pup, 12, w, number);
    pup2.SetCell(0, w, name);
    pup2.SetCell(14, w, number);
    const std::string load = IntegerText(DailyHomeLoadOf(m, w));
    pup.SetCell(1, w, load);
    pup2.SetCell(1, w, load);
    // Psychological field 0 is not shown; fields 1–12 fill columns 2–13.
    for (int k = 1; k <= 12; ++k) pup2.SetCell(k + 1, w, IntegerText(m.PupilPsychology[w][k]));
    for (int k = 0; k < 8; ++k) pup.SetCell(2 + k, w, IntegerText(m.PupilIndicators[w][k]));
    pup.SetCell(10, w, RealText(RoundToDigits(m.PupilMeanMark[w], 2)));
    pup.SetCell(11, w, IntegerText(m.PupilMark20[w]));
  }

  // A non-empty name makes its menu item visible. An empty one leaves that item's visibility as it
  // was, so this loop only ever turns items on.
  for (int i = 1; i <= classdata::kPupilMenuItems; ++i) {
    auto& item = matrix.pupils.pupil_menu[i];
    item.caption = names.Cell(0, i);
    if (!item.caption.empty()) item.visible = true;
  }
}

}  // namespace matrix
