// The pupil views filler: copies the per-pupil tables into the pupils' window grids (and the
// numbering column of the slide show's pupil grid), computing each pupil's mean attention and
// daily home load on the way, and sets the pupils' window's pupil menu. Names and numbering
// values come from the matrix grid AdvStringGrid1 (columns 0 and 136).
#pragma once

#include "classdata/classmodel.h"
#include "grids/stringgrid.h"
#include "matrix/matrixstate.h"

namespace matrix {

constexpr int kNumberingColumn = 136;

// round((5·H1 + 3·H2 + 2·H3 + 3·H4 + 2·H5 + 3·H6 + 3·H7 + 2·H8 + 2·H9 + 2·H10) / 6).
long long DailyHomeLoadOf(const classdata::ClassModel& model, int pupil);

// `show_grid_pup`: the slide show's Grid_Pup, or null; only its existing rows are written.
// With TaughtSubjectCount 0 the mean attention is 0.
void PupForm(classdata::ClassModel& model, MatrixState& matrix, grids::StringGrid* show_grid_pup = nullptr);

}  // namespace matrix
