// The local online data files of the file road: the loaded class's two tables in the layouts of
// the downloaded teachers' and pupils' tables, written as GridText into the local online data
// folder, and the reader of the stored sample pair.
#pragma once

#include <functional>
#include <string>

#include "classdata/classmodel.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"
#include "platform/ui.h"

namespace matrix {

inline const std::string kOnLineDataWritten = "Запись завершена!";
// The class code of the stored sample pair.
inline const std::string kSampleOnLineClass = "62148517";

// The pupils' window grids the pupils' table is assembled from.
struct PupilGridRefs {
  grids::StringGrid& Grid_Pup;
  grids::StringGrid& Grid_Pup2;
  grids::StringGrid& Grid_sociology;
};

// "62", school, grade and letter number (decimal, no leading zeros), "17": the name without
// extension; the teachers' table takes ".17p", the pupils' ".17s".
std::string OnLineDataFileBase(int school_number, int grade, int letter_index);

// Fills `grid_on_line_pup` (102 columns, PupilCount + 1 rows) from the class matrix
// `matrix_grid`, PupilKnowledgePerLoad, the pupils' window grids (sorted ascending by column 0
// first; rows are joined by number) and the class ratings, which every row gets, the heading row
// included. Subject headings come from `norms`.
void FillOnLinePupGrid(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
                       const grids::StringGrid& matrix_grid, PupilGridRefs pupils,
                       grids::StringGrid& grid_on_line_pup);

// Builds the teachers' table into the grid it is given.
using TeacherTableBuilder = std::function<void(grids::StringGrid&)>;

// The writer: fills the pupils' table, builds the teachers' table into `grid_on_line_prep`,
// writes both into the local online data folder (created when missing) and shows
// "Запись завершена!". Returns the path of the teachers' file. Input/output failures throw
// std::runtime_error; the two grids are then already filled.
std::string WriteOnLineDataFiles(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
                                 const grids::StringGrid& matrix_grid, PupilGridRefs pupils,
                                 const TeacherTableBuilder& build_teacher_table,
                                 grids::StringGrid& grid_on_line_prep,
                                 grids::StringGrid& grid_on_line_pup, platform::Ui& ui);

// The sample reader: the stored pair 62148517.17p and .17s of the local online data folder into
// the two grids, nothing derived. Throws std::runtime_error when a file cannot be read.
void ReadSampleOnLineData(grids::StringGrid& grid_on_line_prep, grids::StringGrid& grid_on_line_pup);

}  // namespace matrix
