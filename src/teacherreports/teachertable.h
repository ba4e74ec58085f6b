// The teacher indicator table: one row per subject in the layout of the downloaded teachers'
// table, computed from the class model, so a grid built here can stand wherever that table is
// read. Rows of subjects not taught in the grade hold "0" in every value column.
#pragma once

#include "classdata/classmodel.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"

namespace teacherreports {

// Columns of the teacher table.
constexpr int kTeacherTableCols = 24;
constexpr int kTeacherTableRows = classdata::kSubjects + 1;
constexpr int kColMark5 = 1;          // "Балл5"; "0" marks a subject without data
constexpr int kColShortName = 22;     // "Имя"
constexpr int kColSubjectNumber = 23; // "N"

// A grid of the table's size (24 × 11), empty; the teachers' window lays its copy out so.
grids::StringGrid MakeTeacherTableGrid();

// Fills `grid` with the class's teacher table: RowCount := SubjectCount + 1, the headings of row
// 0 and column 0, and for subject rows 1 to 10 the 23 values. Physics and chemistry rows are
// cleared to "0" (columns 1 to 22) where the class's grade (ClassGrade) does not teach them;
// those rows are found by their subject number, not by position. Everything else of the grid
// (column count, colours) stays as it was; the grid must have at least 24 columns. A class of
// no pupils gives "0" for the two poll shares (columns 17 and 18).
void BuildGraf(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
               grids::StringGrid& grid);

// The share of the class, in per cent and rounded, that `count` pupils make; 0 for no pupils.
int PollShare(int count, int pupil_count);

}  // namespace teacherreports
