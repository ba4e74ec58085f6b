/*
 * Numbers the class's pupils and copies the numbers into the pupils' grids. SortPupilRows reorders
 * only a grid's pupil rows through a temporary copy, keeping each row's colour with it.
 * NumberPupils sorts the matrix twice: first it numbers the rows in column 136 order, then it
 * restores surname order, so row i of each target gets the number of the i-th pupil by surname.
 */
#include "matrix/pupilnumbering.h"

#include <algorithm>
#include <stdexcept>

#include "platform/numbertext.h"

namespace matrix {
namespace {

constexpr int kNumberingKeyColumn = 136;

void WriteNumber(grids::StringGrid* grid, int col, int row, const std::string& number) {
  if (grid == nullptr || row >= grid->RowCount() || col >= grid->ColCount()) return;
  grid->SetCell(col, row, number);
}

}  // namespace

void SortPupilRows(grids::StringGrid& grid, int pupil_count, int col) {
  // n never exceeds the grid's pupil rows; with 0 or 1 rows there is nothing to reorder and the
  // grid is left untouched.
  const int n = std::min(pupil_count, grid.RowCount() - 1);
  if (n <= 1) return;
  // Copying into a separate grid keeps the heading row and any spare rows below n out of the sort.
  grids::StringGrid part(grid.ColCount(), n + 1);
  for (int r = 1; r <= n; ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) part.SetCell(c, r, grid.Cell(c, r));
    part.SetRowColor(r, grid.RowColor(r));
  }
  part.SortRowsByColumn(col, true);
  for (int r = 1; r <= n; ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, part.Cell(c, r));
    grid.SetRowColor(r, part.RowColor(r));
  }
}

void NumberPupils(const classdata::ClassModel& model, grids::StringGrid& matrix_grid,
                  const std::vector<PupilNumberTargets>& targets) {
  const int n = model.PupilCount;
  if (n <= 0) return;
  if (matrix_grid.RowCount() <= n || matrix_grid.ColCount() <= kPupilNumberColumn)
    throw std::out_of_range("В таблице класса меньше строк, чем учащихся.");
  SortPupilRows(matrix_grid, n, kNumberingKeyColumn);
  for (int row = 1; row <= n; ++row) matrix_grid.SetCell(kPupilNumberColumn, row, platform::IntegerText(row));
  SortPupilRows(matrix_grid, n, 0);
  for (int row = 1; row <= n; ++row) {
    // The number is parsed and written out again, so each target gets it in IntegerText form.
    const std::string number =
        platform::IntegerText(platform::ParseInteger(matrix_grid.Cell(kPupilNumberColumn, row)));
    for (const PupilNumberTargets& t : targets) {
      WriteNumber(t.Grid_Pup, 13, row, number);
      WriteNumber(t.Grid_Pup2, 15, row, number);
      WriteNumber(t.Grid_sociology, 6, row, number);
    }
  }
}

}  // namespace matrix
