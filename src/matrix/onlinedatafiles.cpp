/*
 * Builds the class's two online data tables, stores them under one base name, and reads back a
 * stored sample pair. FillOnLinePupGrid assembles the pupils' table row by row from the class
 * matrix, the model's per-subject knowledge and the three pupils' window grids, after sorting
 * those grids by column 0. WriteOnLineDataFiles runs that first, then the caller's builder for the
 * teachers' table, then saves both tables with their two extensions.
 */
#include "matrix/onlinedatafiles.h"

#include <algorithm>

#include "matrix/pupilnumbering.h"
#include "online/gridtext.h"
#include "online/onlinetables.h"
#include "platform/numbertext.h"

namespace matrix {

// The parts are joined without separators, so the name's length varies with the numbers; e.g.
// school 7, grade 10, letter 2 gives "62" + "7102" + "17".
std::string OnLineDataFileBase(int school_number, int grade, int letter_index) {
  return "62" + platform::IntegerText(school_number) + platform::IntegerText(grade) +
         platform::IntegerText(letter_index) + "17";
}

void FillOnLinePupGrid(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
                       const grids::StringGrid& matrix_grid, PupilGridRefs pupils,
                       grids::StringGrid& out) {
  // Clamping keeps a negative or oversized PupilCount from indexing past the model's pupil arrays.
  // The grid gets a heading row plus n pupil rows and keeps any wider column count it already had.
  const int n = std::clamp(model.PupilCount, 0, classdata::kMaxPupils);
  out.Resize(std::max(out.ColCount(), online::kPupColumns), n + 1);
  // The matrix keeps its order; the pupils' window grids are put in pupil order to match it.
  SortPupilRows(pupils.Grid_Pup, n, 0);
  // PupilGridRefs holds references, so these sorts reorder the caller's window grids themselves.
  SortPupilRows(pupils.Grid_Pup2, n, 0);
  SortPupilRows(pupils.Grid_sociology, n, 0);

  for (int r = 0; r <= n; ++r) {
    std::string key;
    // Column 0 is a key made by concatenating six matrix cells in this order, with no separator.
    for (const int col : {117, 118, 119, 120, 121, 135}) key += matrix_grid.Cell(col, r);
    out.SetCell(0, r, key);
    for (int col = 1; col <= 47; ++col) out.SetCell(col, r, matrix_grid.Cell(col, r));
    for (int s = 1; s <= classdata::kSubjects; ++s)
      out.SetCell(47 + s, r, r == 0 ? norms.SubjectShortNames[s] : platform::RealText(model.PupilKnowledgePerLoad[r][s]));
    // Target columns: 58–67 from matrix 107–116, 68–78 from Grid_Pup 1–11, 79–90 from Grid_Pup2
    // 2–13, and 91–94 from sociology 1–4.
    for (int i = 0; i < 10; ++i) out.SetCell(58 + i, r, matrix_grid.Cell(107 + i, r));
    for (int i = 0; i < 11; ++i) out.SetCell(68 + i, r, pupils.Grid_Pup.Cell(1 + i, r));
    for (int i = 0; i < 12; ++i) out.SetCell(79 + i, r, pupils.Grid_Pup2.Cell(2 + i, r));
    for (int i = 0; i < 4; ++i) out.SetCell(91 + i, r, pupils.Grid_sociology.Cell(1 + i, r));
    out.SetCell(online::kPupNumberKey1, r, matrix_grid.Cell(135, r));
    out.SetCell(online::kPupNumberKey2, r, matrix_grid.Cell(136, r));
    out.SetCell(online::kPupNumber, r, matrix_grid.Cell(138, r));
    // The class-wide ratings are repeated on every row, row 0 included.
    out.SetCell(online::kPupClassHomeLoad, r, platform::IntegerText(model.ClassHomeLoadRating));
    out.SetCell(online::kPupClassAttention, r, platform::IntegerText(model.ClassAttentionRating));
    out.SetCell(online::kPupClassMark, r, platform::IntegerText(model.ClassMarkRating));
    out.SetCell(online::kPupClassInterest, r, platform::IntegerText(model.ClassInterestRating));
  }
}

std::string WriteOnLineDataFiles(const classdata::ClassModel& model, const classdata::NationalNorms& norms,
                                 const grids::StringGrid& matrix_grid, PupilGridRefs pupils,
                                 const TeacherTableBuilder& build_teacher_table,
                                 grids::StringGrid& grid_on_line_prep,
                                 grids::StringGrid& grid_on_line_pup, platform::Ui& ui) {
  FillOnLinePupGrid(model, norms, matrix_grid, pupils, grid_on_line_pup);
  const std::string base = OnLineDataFileBase(model.SchoolNumber, model.ClassGrade, model.ClassLetterIndex);
  // An empty builder leaves grid_on_line_prep as it is, and it is saved unchanged.
  if (build_teacher_table) build_teacher_table(grid_on_line_prep);
  const std::string folder = online::EnsureOnLineDataFolder();
  const std::string prep_path = folder + base + ".17p";
  // If this first save throws, the pupils' file is not written and no message appears.
  online::SaveGridText(grid_on_line_prep, prep_path);
  online::SaveGridText(grid_on_line_pup, folder + base + ".17s");
  ui.InfoMessage(kOnLineDataWritten);
  return prep_path;
}

void ReadSampleOnLineData(grids::StringGrid& grid_on_line_prep, grids::StringGrid& grid_on_line_pup) {
  const std::string folder = online::OnLineDataFolder();
  online::LoadGridText(grid_on_line_prep, folder + kSampleOnLineClass + ".17p");
  online::LoadGridText(grid_on_line_pup, folder + kSampleOnLineClass + ".17s");
}

}  // namespace matrix
