/*
 * Builds the cell lists for the three worksheet exports from string grids and the class model, and
 * hands one list with the fixed export path to a writer supplied by the caller. Building the cells
 * never touches a file, so only RunSpreadsheetExport writes anything or shows a message.
 */
#include "matrix/spreadsheetexport.h"

#include <algorithm>

#include "platform/homefolder.h"

namespace matrix {

SheetContent TeacherTableSheet(const grids::StringGrid& grid) {
  SheetContent content;
  for (int c = 0; c <= 10; ++c)
    for (int r = 0; r <= 21; ++r) content.cells.push_back({r + 1, c + 1, grid.Cell(c, r)});
  return content;
}

SheetContent PupilNamesSheet(const classdata::ClassModel& model) {
  SheetContent content;
  // The row count is capped at kMaxPupils, so a PupilCount above that never indexes past the name
  // and short-code arrays.
  const int n = std::min(model.PupilCount, classdata::kMaxPupils);
  for (int p = 1; p <= n; ++p) {
    content.cells.push_back({p, 1, model.PupilNames[p]});
    content.cells.push_back({p, 2, model.PupilShortCodes[p]});
  }
  return content;
}

SheetContent PupilKeysSheet(const classdata::ClassModel& model, const grids::StringGrid& matrix_grid) {
  SheetContent content;
  for (int p = 1; p <= model.PupilCount; ++p) {
    content.cells.push_back({p, 1, matrix_grid.Cell(0, p)});
    content.cells.push_back({p, 2, matrix_grid.Cell(137, p)});
  }
  return content;
}

std::string SpreadsheetFileName() { return platform::SpreadsheetExportPath(); }

void RunSpreadsheetExport(const SheetContent& content, const SheetWriter& writer, platform::Ui& ui) {
  writer(content, SpreadsheetFileName());
  ui.InfoMessage(kSpreadsheetDone);
}

}  // namespace matrix
