// Pupil numbering of the class matrix: every pupil row gets a number in the order of the
// numbering column (136), written into column 138, and the numbers are copied, by surname order,
// into the pupils' grids of the pupils' window and of the slide show.
#pragma once

#include <vector>

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"

namespace matrix {

constexpr int kPupilNumberColumn = 138;

// One window's three pupil grids; a null grid is left alone.
struct PupilNumberTargets {
  grids::StringGrid* Grid_Pup = nullptr;        // number into column 13
  grids::StringGrid* Grid_Pup2 = nullptr;       // column 15
  grids::StringGrid* Grid_sociology = nullptr;  // column 6
};

// Sorts rows 1..pupil_count (as far as the grid has them) ascending by `col`; rows below stay
// where they are, so that spare empty rows do not end up among the pupils.
void SortPupilRows(grids::StringGrid& grid, int pupil_count, int col);

// Sorts the matrix's pupil rows by column 136, numbers them 1..PupilCount into column 138, sorts
// them back by surname (column 0) and writes each row's number into row i of every target, in
// the order given. Rows a target grid does not have are skipped. With PupilCount 0 nothing
// changes. Throws std::out_of_range, before anything changes, when the matrix has fewer pupil
// rows than PupilCount.
void NumberPupils(const classdata::ClassModel& model, grids::StringGrid& matrix_grid,
                  const std::vector<PupilNumberTargets>& targets);

}  // namespace matrix
